/*
 * Checks that the manager keeps its event system enabled from the first Acquire until no holder is
 * left.
 */
#include <gtest/gtest.h>

#include "app/application/event_system_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class EventSystems : public engine::testing::EngineTest {};

TEST_F(EventSystems, TheEventSystemStaysOnWhileAnyoneHoldsIt) {
    engine::SceneObject& object = engine::SceneObject::Create("EventSystem");
    object.SetActive(false);
    engine::EventSystem& events = object.AddComponent<engine::EventSystem>();
    EventSystemManager& manager = object.AddComponent<EventSystemManager>();
    // Set before waking, since with this flag on the manager switches the event system off until
    // somebody acquires it.
    manager.isAcquiringOptimizationActive = true;
    object.SetActive(true);
    EXPECT_EQ(manager.EventSystem(), &events);
    EXPECT_FALSE(events.Enabled());
    EXPECT_EQ(manager.BaseInputModule(), object.GetComponent<engine::InputModule>());
    // Only the addresses serve, as the marks that tell the two holders apart.
    int a = 0, b = 0;
    manager.Acquire(&a);
    manager.Acquire(&b);
    manager.Release(&a);
    EXPECT_TRUE(events.Enabled());
    manager.Release(&b);
    EXPECT_FALSE(events.Enabled());
}

} // namespace
} // namespace octolane
