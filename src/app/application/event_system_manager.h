#pragma once

#include <cstdint>

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"

namespace engine {
class EventSystem;
class InputModule;
} // namespace engine

namespace octolane {

/// Reaches the UI's event system and input module on its own object, and can keep the event system off except while
/// someone has acquired it.
class EventSystemManager : public SceneSingleton<EventSystemManager> {
public:
    bool isAcquiringOptimizationActive = false; ///< Keeps the event system off until it is acquired.

    /// The UI input module on this object, looked up once.
    engine::InputModule* BaseInputModule();
    /// The event system on this object, taken when the manager woke.
    engine::EventSystem* EventSystem() const { return eventSystem.Get(); }

    /// Counts a user in; the first switches the event system on. The count does not depend on the source.
    void Acquire(const void* source);
    /// Counts a user out; the last switches the event system off.
    void Release(const void* source);

    void OnWake() override;

private:
    engine::Ref<engine::InputModule> inputModule;
    engine::Ref<engine::EventSystem> eventSystem;
    int32_t acquiredCounter = 0;
};

} // namespace octolane
