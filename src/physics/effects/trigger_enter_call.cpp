/*
 * Turns the entry of one collider into a call of a method chosen by name. OnStart looks the names
 * up only to log mistakes early and keeps nothing of what it finds. Each entry searches again for
 * an active receiver, so one loaded after this component started is found too.
 */
#include "physics/effects/trigger_enter_call.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

void TriggerEnterCall::OnStart() {
    if (!collider) engine::Log::Error("TriggerEnterCall has no collider to wait for.", this);
    const engine::TypeInfo* type = engine::TypeRegistry::Find(receiver);
    if (!type) {
        engine::Log::Error(fmt::format("TriggerEnterCall: there is no class \"{}\".", receiver), this);
        return;
    }
    const engine::MethodInfo* found = type->FindMethod(method);
    if (!found || !found->Parameters().empty())
        engine::Log::Error(
            fmt::format("TriggerEnterCall: {} has no method \"{}\" that takes nothing.", receiver, method), this);
}

void TriggerEnterCall::OnTriggerEnter(engine::Collider& other) {
    // Compared by address, so an unset collider matches nothing.
    if (&other != collider.Get()) return;
    engine::Component* target = FindReceiver();
    if (!target) {
        engine::Log::Warning(fmt::format("TriggerEnterCall: no active {} is loaded to call {} on.", receiver, method),
                             this);
        return;
    }
    // Looked up on the target's own type, which may derive from the named class.
    const engine::MethodInfo* found = target->Type().FindMethod(method);
    if (!found || !found->Parameters().empty()) return;
    engine::World::Guard(*target, [&] { found->Invoke(target, {}); });
}

engine::Component* TriggerEnterCall::FindReceiver() const {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(receiver);
    if (!type) return nullptr;
    // Components of derived classes match as well, and the first active one in the world's order
    // wins.
    for (engine::Component* component : engine::World::FindObjectsOfType<engine::Component>())
        if (component->IsActiveAndEnabled() && component->Type().IsA(*type)) return component;
    return nullptr;
}

REFLECT(TriggerEnterCall, engine::Component) { FIELDS(collider, receiver, method); }

} // namespace octolane
