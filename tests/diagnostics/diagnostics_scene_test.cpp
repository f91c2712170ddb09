/*
 * Shows console and debug shapes sharing one frame, then lets time pass to see which of them
 * remain. Everything is queued before the first step, whose picture supplies the reference pixels.
 * A longer run of steps then outlasts the one-second shapes but not the permanent line or the
 * console.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "diagnostics/console/debug_console.h"
#include "diagnostics/drawing/debug_draw.h"
#include "diagnostics/offscreen_screen.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {
namespace {

/// A portrait frame of the diagnostics at work over a level: the console with watched values and log lines, and
/// debug shapes that expire while the console stays.
class DiagnosticsScene : public testing::OffscreenScreenTest<270, 480> {
protected:
    void SetUp() override {
        OffscreenScreenTest::SetUp();
        camera->Object().SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetOrthographic(true);
        // These components come out as 107, 122 and 140 of 255, the colour expected later where
        // the dot has gone.
        camera->SetBackgroundColor({0.42f, 0.48f, 0.55f, 1});
        engine::SceneObject& console = engine::SceneObject::Create("Console");
        console.SetActive(false);
        console.AddComponent<DebugConsole>().isEditorOnly = false;
        console.SetActive(true);
    }

    /// The pixel where a world point of the XY plane lands: the camera shows 10 units of height.
    static engine::Color32 PixelAtWorld(float x, float y) {
        // 480 / 10 gives 48 pixels to a unit. World and bitmap both run upwards, so y needs no
        // flip: (0, -2) lands on pixel (135, 144).
        constexpr float PixelsPerUnit = ScreenHeight / 10.0f;
        return engine::Screenshot::LastFrame().At(static_cast<int>(ScreenWidth / 2.0f + x * PixelsPerUnit),
                                                  static_cast<int>(ScreenHeight / 2.0f + y * PixelsPerUnit));
    }
};

TEST_F(DiagnosticsScene, TheConsoleWatchesValuesWhileShapesExpireAroundIt) {
    // Shapes are drawn only once this instance exists, so it is made before the first step.
    DebugDraw::Instance();
    DebugConsole::LogVar("Car", "speed", 12.5f, engine::Color::Green());
    DebugConsole::LogVar("Car", "gear", 3);
    DebugConsole::Log("Level loaded");
    DebugConsole::Log("Checkpoint reached", engine::Color::Yellow());
    DebugDraw::DrawPoint({0, -2, 0}).Size(16).Color(engine::Color::Yellow()).KeepFor(1);
    DebugDraw::DrawCircle({0, -2}, 1.5f).Color(engine::Color::Cyan()).KeepFor(1);
    DebugDraw::DrawLine({-2, -4, 0}, {2, -4, 0}).Color(engine::Color::Red()).KeepAlways();
    DebugDraw::DrawText(0, -3.2f, "checkpoint").KeepFor(1);
    Step();
    if (const char* png = std::getenv("DIAGNOSTICS_SCENE_PNG")) engine::Screenshot::LastFrame().SavePng(png);
    engine::Color32 dot = PixelAtWorld(0, -2);
    EXPECT_GT(dot.r, 200);
    EXPECT_GT(dot.g, 200);
    EXPECT_LT(dot.b, 60);
    const engine::Bitmap& shown = engine::Screenshot::LastFrame();
    // Held by value, so that the frames rendered below cannot change what the last check compares
    // with.
    engine::Color32 consoleCorner = shown.At(12, ScreenHeight - 12);

    // At 60 frames a second, 70 frames last about 1.17 s, just past the one second given to the
    // shapes.
    Step(70);
    EXPECT_EQ(PixelAtWorld(0, -2), engine::Color32(107, 122, 140, 255)) << "the dot's second is over";
    // Four shapes were queued; the point, the circle and the text have left the queue.
    EXPECT_EQ(DebugDraw::primitives().size(), 1u) << "the line stays for good";
    EXPECT_EQ(engine::Screenshot::LastFrame().At(12, ScreenHeight - 12), consoleCorner) << "the console stays";
}

} // namespace
} // namespace octolane
