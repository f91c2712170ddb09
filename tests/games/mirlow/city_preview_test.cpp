#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/content/content.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

/// Mirlow's city from the taxi's camera: three by three blocks, the landmarks among them, traffic and people.
class CityPreview : public EngineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto [width, height] = GetParam();
        ASSERT_TRUE(Window::Open({.width = width, .height = height, .mode = WindowMode::Offscreen}));
        Screenshot::KeepFrames(true);
        Content::SetGame("mirlow");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Window::Close();
    }
};

bool TaxiYellow(Color32 c) { return c.r > 190 && c.g > 140 && c.b < 90; }
bool Coral(Color32 c) { return c.r > 180 && c.g > 90 && c.g < 170 && c.b > 70 && c.b < 150; }
bool Teal(Color32 c) { return c.g > 130 && c.b > 120 && c.r < 140; }

TEST_P(CityPreview, ShowsTheTaxiLowInTheMiddleAmongColouredBuildings) {
    Scene* scene = SceneLoading::LoadNow("City Preview");
    ASSERT_TRUE(scene);
    World::SetActiveScene(*scene);
    Step(10);
    auto [width, height] = GetParam();
    Screenshot::SaveNextFrame("/tmp/mirlow-city-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    Step();
    const Bitmap& frame = Screenshot::LastFrame();
    ASSERT_EQ(frame.width, width);

    // The taxi: yellow in the lower middle of the view (row 0 is the bottom), and nowhere else as yellow.
    int taxiLow = 0, taxiHigh = 0, coral = 0, teal = 0;
    for (int y = 0; y < frame.height; y += 3)
        for (int x = 0; x < frame.width; x += 3) {
            Color32 c = frame.At(x, y);
            bool low = y < frame.height / 2 && std::abs(x - frame.width / 2) < frame.width / 4;
            if (TaxiYellow(c)) (low ? taxiLow : taxiHigh)++;
            coral += Coral(c);
            teal += Teal(c);
        }
    EXPECT_GT(taxiLow, 20) << "the taxi sits in the lower middle";
    EXPECT_LT(taxiHigh, taxiLow) << "nothing else is taxi yellow";
    EXPECT_GT(coral, 100) << "coral buildings line the way";
    EXPECT_GT(teal, 100) << "teal buildings line the way";

    // The top of the view is haze over town, never the bare sky of an edge.
    Color32 top = frame.At(frame.width / 2, frame.height - 3);
    EXPECT_GT(top.r + top.g + top.b, 3 * 170) << "the far city melts into pale fog";
}

INSTANTIATE_TEST_SUITE_P(Screens, CityPreview,
                         ::testing::Values(std::pair{540, 960}, std::pair{360, 840}, std::pair{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace engine::testing
