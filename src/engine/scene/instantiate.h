#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Copies an object deeply, remapping the references that point inside the copy. The copy goes under the parent,
/// or to the root of the active scene, and wakes before this returns when it is active.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
/// Copies the object of a component and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    const SceneObject& source = original.Object();
    SceneObject& copy = Instantiate(source, parent);
    return static_cast<T&>(*copy.Components()[IndexOfComponent(original)]);
}
size_t IndexOfComponent(const Component& component);

/// Puts a new component of a subclass of a dormant component's class in its place in the list, as a template's use
/// does when it swaps a component for a specialised one. The new one hears OnAuthored, then takes the original's
/// values of the fields that the original's class has; references in the dormant tree that named the original name
/// it; the original is destroyed. Gives nullptr, and logs why, when the class is not a proper subclass.
Component* ReplaceDormantComponent(Component& original, const TypeInfo& subclass);

} // namespace engine
