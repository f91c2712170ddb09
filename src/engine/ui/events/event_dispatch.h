#pragma once

#include <algorithm>
#include <array>
#include <vector>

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

/// Calls every enabled handler of kind H on the object, as they stood before the first call; each call is guarded,
/// as any callback is.
template <class H, class F>
void Execute(SceneObject& object, F&& call) {
    // A drag is delivered every frame, so the usual few handlers are gathered without the heap.
    constexpr size_t Few = 8;
    std::array<Ref<Component>, Few> few;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    for (const auto& component : object.Components()) {
        if (!dynamic_cast<H*>(component.get()) || !component->IsActiveAndEnabled()) continue;
        if (count < Few)
            few[count] = Ref<Component>(*component);
        else
            more.emplace_back(*component);
        ++count;
    }
    auto deliver = [&](const Ref<Component>& handler) {
        if (Component* live = handler.Get()) World::Guard(*live, [&] { call(*dynamic_cast<H*>(live)); });
    };
    for (size_t i = 0; i < std::min(count, Few); ++i)
        deliver(few[i]);
    for (const Ref<Component>& handler : more)
        deliver(handler);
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
