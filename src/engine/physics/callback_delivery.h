#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::detail {

/// Calls every active and enabled component of the object. The list is taken first, so a callback may add, remove or
/// destroy components, its own object included; what is gone by its turn is passed over.
template <class F>
void TellComponents(const SceneObject& object, std::vector<ObjectHandle>& scratch, F&& call) {
    size_t start = scratch.size();
    for (const auto& component : object.Components())
        scratch.push_back(component->Handle());
    for (size_t i = start; i < scratch.size(); ++i) {
        auto* component = static_cast<Component*>(ObjectTable::Find(scratch[i]));
        if (component && component->IsActiveAndEnabled()) World::Guard(*component, [&] { call(*component); });
    }
    scratch.resize(start);
}

/// Calls one side of a contact: the collider's object, and its body's object when that is another one.
template <class TCollider, class F>
void TellSide(const Ref<TCollider>& side, std::vector<ObjectHandle>& scratch, F&& call) {
    TCollider* collider = side.Get();
    if (!collider) return;
    Ref<SceneObject> object = collider->Object();
    auto* body = collider->AttachedRigidbody();
    Ref<SceneObject> bodyObject = body ? &body->Object() : nullptr;
    if (object) TellComponents(*object, scratch, call);
    if (bodyObject && bodyObject != object) TellComponents(*bodyObject, scratch, call);
}

} // namespace engine::detail
