/*
 * Checks how windows open, fail and resize, and how pointer positions become pixels. The display
 * tests change the process environment to make opening fail, then put it back so that later tests
 * see it as it was. The pointer tests are plain arithmetic and need no window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/window/pointer_pixels.h"
#include "engine/render/window/window.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

class RenderWindow : public EngineTest {};

TEST_F(RenderWindow, WithNoDisplayItSaysSoAndPointsToHeadless) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned. Afterwards the
    // pointer is only tested for null, to tell a variable that was unset from one that was empty.
    std::string kept = previous ? previous : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    ExpectError("--headless");
    EXPECT_FALSE(Window::Open({.mode = WindowMode::Desktop}));
    EXPECT_FALSE(Window::IsOpen());
    if (previous)
        ::setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_TRUE(log.Contains("No display"));
}

TEST_F(RenderWindow, WithNoDisplayAndNoDriverNamedItRefusesRatherThanPlayOnAnUnseenWindow) {
    // SDL falls back on its offscreen driver when it finds no display; only a caller that names it wants it.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        // Only variables that were set are kept, so the loop that restores them leaves the others
        // unset.
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        ::unsetenv(name);
    }
    ExpectError("--headless");
    EXPECT_FALSE(Window::Open({.mode = WindowMode::Desktop}));
    EXPECT_FALSE(Window::IsOpen());
    for (const auto& [name, value] : kept)
        ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_TRUE(log.Contains("No display"));
}

TEST_F(RenderWindow, OffscreenGivesARealContextOfTheSizeAskedAndResizesDownToOnePixel) {
    ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen}));
    EXPECT_NE(Graphics::Mode(), GraphicsMode::None);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::PixelScale(), 1.0f);
    // Sizes below one are raised to one on each axis, so 0 and -5 give a drawable of 1 by 1.
    Window::SetSize(0, -5);
    EXPECT_EQ(Window::DrawableSize(), Vector2Int(1, 1));
    Window::Close();
    EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
}

TEST(PointerPixels, WindowPointsTurnIntoDrawablePixelsFromTheBottomLeftOnDenseScreensToo) {
    struct Case {
        Vector2 point;
        Vector2Int window, drawable;
        Vector2 pixels;
    };
    // Points count down from the top and pixels count up from the bottom. In the third case the
    // scale is 2, so x is 270 * 2 = 540 and y is 1919 - 480 * 2 = 959. In the last, 959 - 5000 is
    // negative and becomes 0.
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 959}},         // top left is the top row
        {{539, 959}, {540, 960}, {540, 960}, {539, 0}},     // bottom right is row 0
        {{270, 480}, {540, 960}, {1080, 1920}, {540, 959}}, // twice the pixels a unit
        {{10, 5000}, {540, 960}, {540, 960}, {10, 0}},      // outside the window, kept on it
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointerPixels::FromWindow(c.point, c.window, c.drawable), c.pixels);
    // Normalised positions also start at the top left, and 1 lands on the last pixel, 1079, not on
    // 1080.
    EXPECT_EQ(PointerPixels::FromNormalised({0, 0}, {1080, 1920}), Vector2(0, 1919));
    EXPECT_EQ(PointerPixels::FromNormalised({1, 1}, {1080, 1920}), Vector2(1079, 0));
}

} // namespace
} // namespace engine::testing
