#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/window/window.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

class RenderWindow : public EngineTest {};

TEST_F(RenderWindow, WithNoDisplayItSaysSoAndPointsToHeadless) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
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

TEST_F(RenderWindow, OffscreenGivesARealContextOfTheSizeAskedAndResizesDownToOnePixel) {
    ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen}));
    EXPECT_NE(Graphics::Mode(), GraphicsMode::None);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::PixelScale(), 1.0f);
    Window::SetSize(0, -5);
    EXPECT_EQ(Window::DrawableSize(), Vector2Int(1, 1));
    Window::Close();
    EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
}

} // namespace
} // namespace engine::testing
