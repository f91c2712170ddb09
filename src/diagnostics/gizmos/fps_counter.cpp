/*
 * OnFrame adds up frames and scaled time, a routine started in OnStart turns those totals into
 * text at each pass, and OnGui draws the latest text. The totals are shared, so ShowPass clears
 * them once used.
 */
#include "diagnostics/gizmos/fps_counter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/render/window/window.h"

namespace octolane {

constexpr double PassSeconds = 0.25; ///< Scaled seconds between two readings.
constexpr int TextSize = 18;         ///< Pixels.

FPSCounter::FPSCounter() {
    auto height = static_cast<float>(engine::Screen::Height());
    // Rects are placed by their top edge: on a screen 1080 high the rate starts at y 1053 and the
    // frame time above it at 1033.
    fpsRect = {10, height - 27, 300, 20};
    frametimeRect = {10, height - 47, 300, 20};
}

void FPSCounter::OnFrame() {
    ++accumulatedFrameCount;
    accumulatedDeltaTime += static_cast<float>(engine::Time::Delta());
}

void FPSCounter::OnStart() { StartRoutine(Measure()); }

// A pass with no frames, the first among them, has no mean to show: the texts stay as they were.
void FPSCounter::ShowPass() {
    if (accumulatedFrameCount == 0) return;
    float mean = accumulatedDeltaTime / static_cast<float>(accumulatedFrameCount);
    avgFrameTime = fmt::format("Frametime {:.2f} ms", mean * 1000);
    // Frames with zero scaled time give a mean of 0, which must not be divided by. Example: 8
    // frames totalling 0.25 s give a mean of 0.03125, shown as 31.25 ms and 32 FPS.
    fpsText = mean > 0 ? fmt::format("FPS {}", static_cast<int>(std::trunc(1 / mean))) : std::string("FPS 0");
    accumulatedFrameCount = 0;
    accumulatedDeltaTime = 0;
}

engine::Routine FPSCounter::Measure() {
    while (true) {
        ShowPass();
        co_await engine::Seconds(PassSeconds);
    }
}

void FPSCounter::OnGui() {
    if (!style) {
        style = engine::GuiStyle::Label();
        style->textColor = engine::Color::White();
        style->fontSize = TextSize;
        style->font = "LiberationSans-Bold";
    }
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::Label(fpsRect, fpsText, *style);
    engine::Gui::Label(frametimeRect, avgFrameTime, *style);
}

REFLECT(FPSCounter, engine::GuiBehaviour) {
    FIELDS(accumulatedFrameCount, accumulatedDeltaTime, fpsText, avgFrameTime, fpsRect, frametimeRect);
}

} // namespace octolane
