#include "engine/render/window/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/gpu_context.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/window/pointer_pixels.h"
#include "engine/render/window/sdl_keys.h"

namespace engine {
namespace {

constexpr float DesktopShare = 0.9f; ///< Of the usable desktop that a window may take at most.

/// The window of the process. It outlives runs only in the sense that the host opens it once; a test opens and
/// closes its own.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    WindowMode mode = WindowMode::NoGraphics;
    bool open = false;
    Vector2Int size{540, 960};
    Vector2Int drawable{540, 960};
    std::vector<SDL_FingerID> fingers; ///< By small id; -1 where free.
};

WindowState state;

bool IsSoftwareRenderer(const char* renderer) {
    if (!renderer) return true;
    return std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
           std::strstr(renderer, "SwiftShader") || std::strstr(renderer, "Software");
}

void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    float fit =
        std::min({1.0f, DesktopShare * usable.w / std::max(width, 1), DesktopShare * usable.h / std::max(height, 1)});
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
}

bool CreateWindowAndContext(const WindowOptions& options, int width, int height, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.mode == WindowMode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
    state.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!state.window) return false;
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    return true;
}

/// With no display SDL falls back on a driver that shows nothing; a window there would play on unseen. Asked for by
/// name (SDL_VIDEODRIVER), it is what the caller wants.
bool FellBackToNoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || std::strcmp(asked, driver) != 0;
}

/// Starts SDL's video for the mode, once: it stays up when the window closes, so that the GL driver stays loaded
/// for the process and a window opens again quickly. Only a change between display and offscreen restarts it.
bool StartVideo(WindowMode mode) {
    bool offscreen = mode == WindowMode::Offscreen;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        bool runningOffscreen = current && std::strcmp(current, "offscreen") == 0;
        if (runningOffscreen == offscreen) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The hint outlives the window, and a desktop window after an offscreen one must find the display again.
    if (offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // On X11 the context comes through EGL, as it does offscreen and on phones: a software driver starts sooner by
    // it than through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (offscreen || !FellBackToNoDisplay()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("none was found");
    return false;
}

/// The window and context, through EGL where the display has it and else through the display's own GL binding.
bool CreateWindowAndContextOnDisplay(const WindowOptions& options, int width, int height, int samples) {
    if (CreateWindowAndContext(options, width, height, samples)) return true;
    if (!SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) return false;
    SDL_GL_UnloadLibrary();
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    return CreateWindowAndContext(options, width, height, samples);
}

void DestroyWindowAndContext() {
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    state.context = nullptr;
    state.window = nullptr;
}

void ReadSizes() {
    if (!state.window) return;
    SDL_GetWindowSize(state.window, &state.size.x, &state.size.y);
    SDL_GL_GetDrawableSize(state.window, &state.drawable.x, &state.drawable.y);
    state.drawable.x = std::max(state.drawable.x, 1);
    state.drawable.y = std::max(state.drawable.y, 1);
}

Vector2 ToDrawablePixels(int x, int y) {
    return PointerPixels::FromWindow({static_cast<float>(x), static_cast<float>(y)}, state.size, state.drawable);
}

/// SDL's finger ids are large and arbitrary; the engine's are the smallest free numbers.
int SmallFingerId(SDL_FingerID finger, bool release) {
    for (size_t i = 0; i < state.fingers.size(); ++i)
        if (state.fingers[i] == finger) {
            if (release) state.fingers[i] = -1;
            return static_cast<int>(i);
        }
    auto free = std::find(state.fingers.begin(), state.fingers.end(), SDL_FingerID(-1));
    if (free == state.fingers.end()) free = state.fingers.insert(free, finger);
    *free = release ? -1 : finger;
    return static_cast<int>(free - state.fingers.begin());
}

Vector2 FromNormalised(float x, float y) { return PointerPixels::FromNormalised({x, y}, state.drawable); }

} // namespace

bool Window::Open(const WindowOptions& options) {
    if (state.open) Close();
    state.mode = options.mode;
    state.size = {std::max(options.width, 1), std::max(options.height, 1)};
    state.drawable = state.size;
    if (options.mode == WindowMode::NoGraphics) {
        state.open = true;
        FrameState::Get();
        return true;
    }
    if (!StartVideo(options.mode)) {
        Log::Error(fmt::format("No display to open a window on ({}); run with --headless to play without one",
                               SDL_GetError()));
        return false;
    }
    int width = state.size.x, height = state.size.y;
    if (options.mode == WindowMode::Desktop) FitToDesktop(width, height);
    if (!CreateWindowAndContextOnDisplay(options, width, height, 0)) {
        Log::Error(fmt::format("No window with OpenGL ES 3.0 could be opened ({}); run with --headless to play without "
                               "one",
                               SDL_GetError()));
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    bool software = IsSoftwareRenderer(renderer);
    // Multisampling is chosen when the window is made, and whether the GPU is a real one is known only after.
    if (!software && options.multisampling > 0) {
        DestroyWindowAndContext();
        if (!CreateWindowAndContext(options, width, height, options.multisampling))
            CreateWindowAndContext(options, width, height, 0);
    }
    if (!state.window) {
        Log::Error("The window could not be made again with multisampling");
        return false;
    }
    SDL_GL_SetSwapInterval(options.mode == WindowMode::Desktop ? 1 : 0);
    GpuContext::Began(software);
    ReadSizes();
    state.open = true;
    FrameState::Get();
    return true;
}

void Window::Close() {
    if (!state.open) return;
    FrameState::ReleaseGpu();
    if (state.window) {
        GpuContext::Ended();
        gpu::ContextEnded();
        DestroyWindowAndContext();
    }
    state.open = false;
    state.mode = WindowMode::NoGraphics;
}

bool Window::IsOpen() { return state.open; }
WindowMode Window::Mode() { return state.mode; }

void Window::PollEvents(WindowEvents& events) {
    if (!state.window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: events.OnQuitRequested(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.OnFocusChanged(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputFeed::FocusLost();
                events.OnFocusChanged(false);
            }
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) events.OnPauseChanged(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) events.OnPauseChanged(false);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ReadSizes();
                events.OnResized(state.drawable.x, state.drawable.y);
            }
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                if (KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) InputFeed::KeyDown(key);
            break;
        case SDL_KEYUP:
            if (KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) InputFeed::KeyUp(key);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                InputFeed::PointerMoved(ToDrawablePixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break; // the touch events carry it
            int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            InputFeed::PointerMoved(ToDrawablePixels(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                InputFeed::PointerDown(button);
            else
                InputFeed::PointerUp(button);
            break;
        }
        case SDL_MOUSEWHEEL: InputFeed::Scrolled({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
            InputFeed::TouchBegan(SmallFingerId(event.tfinger.fingerId, false),
                                  FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            InputFeed::TouchMoved(SmallFingerId(event.tfinger.fingerId, false),
                                  FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            InputFeed::TouchEnded(SmallFingerId(event.tfinger.fingerId, true),
                                  FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        default: break;
        }
    }
}

void Window::Present() {
    if (!state.window) return;
    // Swapping an offscreen surface does nothing, not even hand the frame to the rasteriser: without a flush the
    // frames queue up, and the buffers they read with them, until memory runs out.
    if (state.mode == WindowMode::Offscreen) glFlush();
    SDL_GL_SwapWindow(state.window);
}

Vector2Int Window::Size() { return state.size; }
Vector2Int Window::DrawableSize() { return state.drawable; }

void Window::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!state.window) {
        state.size = state.drawable = {width, height};
        return;
    }
    SDL_SetWindowSize(state.window, width, height);
    ReadSizes();
    // The offscreen driver keeps the drawable at what it was asked for.
    if (state.mode == WindowMode::Offscreen) state.drawable = state.size = {width, height};
}

GraphicsMode Graphics::Mode() {
    if (!GpuContext::Current()) return GraphicsMode::None;
    return GpuContext::IsSoftware() ? GraphicsMode::Software : GraphicsMode::Gpu;
}

int Screen::Width() { return state.drawable.x; }
int Screen::Height() { return state.drawable.y; }

float Screen::PixelScale() {
    return state.size.x > 0 ? static_cast<float>(state.drawable.x) / static_cast<float>(state.size.x) : 1.0f;
}

} // namespace engine
