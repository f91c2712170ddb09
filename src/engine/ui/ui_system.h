#pragma once

#include <functional>
#include <vector>

namespace engine {

class Canvas;

/// What the UI does each frame, at the input stage, before the frame callbacks: canvases fit the screen, layouts
/// settle, then the event systems deliver pointer events. Its state belongs to a run.
class UISystem {
public:
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    /// Enabled canvases, from the one drawn first to the one drawn last. The list is kept between calls, and made
    /// again when a canvas is enabled or disabled or a sorting order changes.
    static const std::vector<Canvas*>& CanvasesInDrawOrder();

    /// Work that the input stage does after the layout: the event systems add themselves here.
    static void AddInputStep(std::function<void()> step);

    /// Fits every canvas to the screen and settles their layouts; the input stage calls it, and so may a test.
    static void UpdateLayout();
    /// Counts the enabled layout groups: while there are none, settling a layout walks no tree.
    static void LayoutGroupEnabled();
    static void LayoutGroupDisabled();

private:
    /// Enabled canvases, in the order they were enabled; kept until a canvas is enabled or disabled.
    static const std::vector<Canvas*>& Canvases();
};

} // namespace engine
