/*
 * Gives UI tests a canvas that answers taps: MakeCanvas runs first because the raycaster goes on
 * canvasObject, and an EventSystem on its own object completes the set.
 */
#pragma once

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/ui_fixture.h"

namespace octolane::testing {

/// A 540 x 960 canvas that takes taps.
class TouchUITest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }
};

} // namespace octolane::testing
