/*
 * Switches the event system on its own object by counting users. With the optimisation active,
 * waking turns it off, the Acquire that finds the count at 0 turns it on, and the Release that
 * finds it at 1 turns it off again.
 */
#include "app/application/event_system_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"

namespace octolane {

engine::InputModule* EventSystemManager::BaseInputModule() {
    // The lookup is repeated on later calls for as long as the reference is empty.
    if (!inputModule) inputModule = engine::Ref<engine::InputModule>(GetComponent<engine::InputModule>());
    return inputModule.Get();
}

void EventSystemManager::Acquire(const void*) {
    if (!isAcquiringOptimizationActive) return;
    if (acquiredCounter == 0 && eventSystem) eventSystem->SetEnabled(true);
    ++acquiredCounter;
}

void EventSystemManager::Release(const void*) {
    if (!isAcquiringOptimizationActive) return;
    if (acquiredCounter-- == 1 && eventSystem) eventSystem->SetEnabled(false);
}

void EventSystemManager::OnWake() {
    SceneSingleton::OnWake();
    eventSystem = engine::Ref<engine::EventSystem>(GetComponent<engine::EventSystem>());
    if (isAcquiringOptimizationActive && eventSystem) eventSystem->SetEnabled(false);
}

REFLECT(EventSystemManager, engine::Component) { FIELDS(isAcquiringOptimizationActive); }

} // namespace octolane
