#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "input/controllers/input_controller.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A landscape screen of 1000 x 500 pixels with a camera, on which a pointer controller is sampled every frame. On it
/// one pixel of movement is 1/500 of a screen height on both axes.
class ControllerTest : public engine::testing::EngineTest {
protected:
    static constexpr float PixelsPerScreenHeight = 500;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Window::SetSize(1000, 500);
        cameraObject = &engine::SceneObject::Create("Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
    }

    template <class T>
    T& MakeController() {
        T& controller = engine::SceneObject::Create("Controller").AddComponent<T>();
        controller.mainCamera = camera;
        Listen(controller);
        return controller;
    }

    void Listen(InputController& controller) {
        controller.TouchDown.Add(this, &ControllerTest::Heard<'D'>);
        controller.TouchUp.Add(this, &ControllerTest::Heard<'U'>);
        controller.DragStart.Add(this, &ControllerTest::Heard<'S'>);
        controller.Drag.Add(this, &ControllerTest::Heard<'d'>);
        controller.DragEnd.Add(this, &ControllerTest::Heard<'E'>);
    }

    /// Events since the last call: D down, U up, S drag start, d drag, E drag end.
    std::string Events() { return std::exchange(heard, {}); }

    void Press(engine::Vector2 pixels) {
        pointer = pixels;
        PointerDown(pixels);
        Step();
    }
    /// Moves the held pointer by a distance in screen heights.
    void MoveBy(engine::Vector2 screenHeights) {
        pointer += screenHeights * PixelsPerScreenHeight;
        engine::InputFeed::PointerMoved(pointer);
        Step();
    }
    void Release() {
        PointerUp(pointer);
        Step();
    }

    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::Vector2 pointer;

private:
    template <char C>
    void Heard() {
        heard += C;
    }
    std::string heard;
};

} // namespace octolane::testing
