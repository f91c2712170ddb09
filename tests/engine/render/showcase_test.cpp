/*
 * Renders the Showcase scene in an offscreen window and judges the picture by the colours of its
 * pixels. The fixture opens the window before the test and closes it afterwards. The test lets the
 * scene run, asks for the next frame, steps once more to draw it, and samples the result.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

/// The showcase scene at the size a player sees it: a taxi on a street in the sun, exhaust, a label and a button.
class Showcase : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen}));
        Screenshot::KeepFrames(true);
        Content::SetGame("");
    }
    void TearDown() override {
        // The base teardown runs while the window and its graphics context are still open.
        EngineTest::TearDown();
        Window::Close();
    }

    // Takes fractions from 0 to 1. Scaling by the size minus one keeps 1 on the last pixel, not
    // one past it.
    static Color32 At(const Bitmap& frame, float x, float y) {
        return frame.At(static_cast<int>(x * (frame.width - 1)), static_cast<int>(y * (frame.height - 1)));
    }
};

bool Yellowish(Color32 c) { return c.r > 170 && c.g > 120 && c.b < 90; }

TEST_F(Showcase, ShowsTheTaxiUnderTheSkyWithItsButton) {
    Scene* scene = SceneLoading::LoadNow("Showcase");
    ASSERT_TRUE(scene);
    World::SetActiveScene(*scene);
    Step(30);
    Screenshot::SaveNextFrame("/tmp/octolane-showcase.png");
    Step();
    const Bitmap& frame = Screenshot::LastFrame();
    ASSERT_EQ(frame.width, 540);
    int yellow = 0;
    // At 540 by 960 this takes 68 by 120 samples, 8160 in all, so the threshold of 100 asks for
    // little over one percent.
    for (int y = frame.height / 4; y < frame.height * 3 / 4; y += 4)
        for (int x = frame.width / 4; x < frame.width * 3 / 4; x += 4)
            yellow += Yellowish(frame.At(x, y));
    EXPECT_GT(yellow, 100) << "the taxi is the most saturated thing in the middle of the view";
    Color32 button = At(frame, 0.3f, 140.0f / 960.0f); // left of the label
    EXPECT_GT(button.r, 200) << "the pill button sits low in the middle";
    EXPECT_LT(button.b, 140);
}

} // namespace
} // namespace engine::testing
