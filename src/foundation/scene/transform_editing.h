#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/scene/transform_search.h"

namespace octolane {

/// Switching objects on and off, destroying children and putting copies in place. recordUndo and isUndoable are
/// accepted for editor use and do nothing.
namespace TransformExtensions {

void SetActive(engine::Transform& self, bool isActive = true, bool recordUndo = true);
void SetInactive(engine::Transform& self);
/// The descendant found by FindByPath (inactive ones included); nothing happens when there is none.
void SetActive(engine::Transform& self, std::string_view childAtPath, bool isActive = true);
/// A literal path must not pick the flag's overload.
inline void SetActive(engine::Transform& self, const char* childAtPath, bool isActive = true) {
    SetActive(self, std::string_view(childAtPath), isActive);
}
void Activate(engine::Transform& self, std::string_view childAtPath);
void InactiveAllChilds(engine::Transform& self);

/// Activates the component's object, then deactivates the objects of the others; one that shares the component's
/// object is left on.
template <class T>
void SetActiveAndDisableOther(T& component, const std::vector<T*>& others, bool /*recordUndo*/ = false) {
    engine::SceneObject& own = component.Object();
    if (!own.ActiveSelf()) own.SetActive(true);
    for (T* other : others)
        if (other && other != &component && &other->Object() != &own) other->Object().SetActive(false);
}

/// The others are every active T of the loaded scenes.
template <class T>
void SetActiveAndDisableOther(T& component, bool recordUndo = false) {
    SetActiveAndDisableOther(component, engine::World::FindObjectsOfType<T>(), recordUndo);
}

/// Makes the component's object the only active one among its siblings: every sibling when T is the transform, else
/// the active siblings that carry a T.
template <class T>
void SetActiveAndDisableSiblings(T& component, bool recordUndo = false) {
    engine::Transform* parent = component.GetTransform().Parent();
    if (parent) {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            for (engine::Transform* sibling : GetChilds(*parent))
                if (sibling != &component) sibling->Object().SetActive(false);
        } else {
            SetActiveAndDisableOther(component, GetAllComponentsInChildren<T>(*parent, false, false, false),
                                     recordUndo);
        }
    }
    component.Object().SetActive(true);
}

/// Destroys every child's object, at once by default, else at the frame's end.
void DestroyAllChilds(engine::Transform& self, bool isUndoable = true, bool isImmediate = true);
/// Destroys at once every child that the filter accepts (all without a filter).
void DestroyAllChildsImmediate(engine::Transform& self, bool isUndoable = true,
                               const std::function<bool(engine::Transform&)>& filter = {});
/// Destroys at the frame's end the objects of the active children that carry a T.
template <class T>
void DestroyAllChilds(engine::Transform& self) {
    for (T* component : GetChilds<T>(self, false, false))
        engine::Destroy(component->Object());
}
/// Destroys at the frame's end every child of that name; true when there was one.
bool DestroyChilds(engine::Transform& self, std::string_view name);
/// Destroys at the frame's end the descendant found by name or slash-separated path; true when found.
bool DestroyChild(engine::Transform& self, std::string_view name);

/// A copy of the template in the place of transformToCopy: same parent, sibling index just before it, same world
/// placement (and rectangle, when both have one) and name. transformToCopy itself is left alone.
engine::SceneObject& InstantiateInplace(engine::Transform& transformToCopy, const engine::SceneObject& instantiateFrom);
/// A copy of the template made a child, its own local placement taken under the transform.
engine::SceneObject& InstantiatePrefab(engine::Transform& transform, const engine::SceneObject& prefab);

/// The rectangle of a UI element on the component's object; null for a plain object.
engine::RectTransform* rectTransform(const engine::Component& self);

template <class T>
T& GetOrCreateComponent(engine::Transform& transform) {
    if (T* existing = transform.Object().GetComponent<T>()) return *existing;
    return transform.Object().AddComponent<T>();
}

} // namespace TransformExtensions
} // namespace octolane
