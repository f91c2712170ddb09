#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/pointer_event.h"

namespace engine::EventDispatch {

/// Whether an enabled component of the object handles events of kind H.
template <class H>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) return true;
    return false;
}

/// Calls every enabled handler of kind H on the object; each call is guarded, as any callback is.
template <class H, class F>
void Execute(SceneObject& object, F&& call) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components())
        if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) handlers.emplace_back(*component);
    for (const Ref<Component>& handler : handlers)
        if (Component* live = handler.Get()) World::Guard(*live, [&] { call(*dynamic_cast<H*>(live)); });
}

/// The object itself or its nearest ancestor that handles H; nullptr when none does.
template <class H>
SceneObject* Handler(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->Parent())
        if (object->ActiveInHierarchy() && Handles<H>(*object)) return object;
    return nullptr;
}

/// Bubbles the event from the object up to the first that handles it; that object, or nullptr.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
    SceneObject* handler = Handler<H>(start);
    if (handler) Execute<H>(*handler, call);
    return handler;
}

} // namespace engine::EventDispatch
