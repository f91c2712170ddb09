#pragma once

#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A real offscreen screen whose frames are kept, and a camera named "Camera" that clears it to black.
template <int Width, int Height>
class OffscreenScreenTest : public engine::testing::EngineTest {
protected:
    static constexpr int ScreenWidth = Width;
    static constexpr int ScreenHeight = Height;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Window::Open({.width = Width, .height = Height, .mode = engine::WindowMode::Offscreen}));
        engine::Screenshot::KeepFrames(true);
        camera = &engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::Black());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Window::Close();
    }

    engine::Camera* camera = nullptr;
};

} // namespace octolane::testing
