#pragma once

#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector_int.h"
#include "engine/render/pipeline/graphics.h"

namespace engine {

/// How the window shows what is drawn.
enum class WindowMode {
    Desktop,    ///< A window on the screen.
    Offscreen,  ///< A real GL context with no display (SDL_VIDEODRIVER=offscreen), so tests draw real frames.
    NoGraphics, ///< No context at all: everything but the pixels still happens.
};

struct WindowOptions {
    std::string title = "Octolane";
    int width = 540;  ///< Window units; shrunk to fit the desktop, keeping the aspect.
    int height = 960; ///< Window units.
    WindowMode mode = WindowMode::Desktop;
    bool resizable = true;
    int multisampling = 4; ///< Samples on a GPU; a software renderer gets none.
};

/// What the window tells its host, besides the input that it feeds to InputFeed itself.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The window was minimised (paused) or shown again.
    virtual void OnPauseChanged(bool /*paused*/) {}
    /// The drawable size in pixels changed.
    virtual void OnResized(int /*pixelWidth*/, int /*pixelHeight*/) {}
    virtual void OnQuitRequested() {}
};

/// The one window and its GL context. Pixels of pointer and touch input are the drawable's, origin bottom left.
class Window {
public:
    /// Opens it; false, with an error that says why (and, with no display, points to --headless), when it cannot.
    static bool Open(const WindowOptions& options = {});
    static void Close();
    static bool IsOpen();
    static WindowMode Mode();

    /// Hands pointer, touch and key events to InputFeed and the rest to the host.
    static void PollEvents(WindowEvents& events);
    /// Shows the frame drawn.
    static void Present();

    /// Window units, as the desktop counts them.
    static Vector2Int Size();
    /// Pixels that are drawn: larger than the size on dense screens.
    static Vector2Int DrawableSize();
    static void SetSize(int width, int height);
};

/// The drawable size of the screen, as drawing and input see it.
class Screen {
public:
    static int Width();
    static int Height();
    /// Drawable pixels per window unit (2 on a dense screen).
    static float PixelScale();
};

} // namespace engine
