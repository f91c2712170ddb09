/*
 * Holds a component's enabled flag and routine entry points, passing changes on to World and
 * RoutineScheduler.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(Component, EngineObject) {}

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return object->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // With no object yet, the flag is only stored.
    if (object) World::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && object && object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not consulted, so a disabled one on an active object can
    // still start routines.
    if (!object->ActiveInHierarchy()) {
        Log::Error(fmt::format("A routine cannot start on {}: its object is inactive", object->Name()), this);
        return {};
    }
    // Set before the start, since the routine runs to its first wait at once and may call
    // StopAllRoutines there.
    hostedRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
    routine.Stop();
    routine = {};
}

void Component::StopAllRoutines() {
    if (hostedRoutines) RoutineScheduler::StopAll(*this);
}

} // namespace engine
