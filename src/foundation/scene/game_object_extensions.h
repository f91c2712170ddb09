#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

enum class GetColliderOption : int32_t { Trigger = 0, NonTrigger = 1, Any = 2 };
enum class GetBoundsOption : int32_t { Self = 0, FullHierarchy = 1 };
enum class GetChildOption : int32_t { ChildOnly = 0, FullHierarchy = 1 };
enum class PositionSpace : int32_t { Local = 0, World = 1 };
/// Whether an operation on a scene object also applies to all its descendants.
enum class RecurseOption : int32_t { SelfOnly = 0, RecurseOnChildren = 1 };

/// Operations on scene objects: components, children, copies put into place and destruction. A name that is given
/// renames a copy; none leaves the engine's name.
namespace GameObjectExtensions {

using Name = std::optional<std::string_view>;

/// The object's T; a new one is added when it has none (a T that is being destroyed counts as none).
template <class T>
T& GetOrCreateComponent(engine::SceneObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

/// The first component that is a T (any class or interface); null when none.
template <class T>
T* GetComponentAs(const engine::SceneObject& object) {
    return object.GetComponent<T>();
}

template <class T>
std::vector<T*> GetComponentsAs(const engine::SceneObject& object) {
    std::vector<T*> found;
    for (T* component : object.GetComponents<T>())
        if (!dynamic_cast<engine::EngineObject*>(component)->IsDestroying()) found.push_back(component);
    return found;
}

/// The T of the nearest ancestor that has one, starting with the parent; null past the root.
template <class T>
T* GetComponentInParentHierarchy(const engine::SceneObject& object) {
    for (const engine::SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (T* found = ancestor->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GetComponentAsInParentHierarchy(const engine::SceneObject& object) {
    return GetComponentInParentHierarchy<T>(object);
}

/// Each direct child's own T, or with recursive its subtree's; the object's own components are not looked at.
template <class T>
T* FindComponentInChildren(const engine::SceneObject& object, bool recursive = false) {
    for (const auto& child : object.Children()) {
        if (T* own = child->GetComponent<T>()) return own;
        if (recursive)
            if (T* below = child->GetComponentInChildren<T>(true)) return below;
    }
    return nullptr;
}

/// The direct children; with FullHierarchy each followed at once by its own descendants.
std::vector<engine::SceneObject*> GetChilds(const engine::SceneObject& object,
                                            GetChildOption option = GetChildOption::ChildOnly);

/// The children that have a T; a child without one is skipped with its subtree.
template <class T>
std::vector<engine::SceneObject*> GetChilds(const engine::SceneObject& object,
                                            GetChildOption option = GetChildOption::ChildOnly) {
    std::vector<engine::SceneObject*> children;
    for (const auto& child : object.Children()) {
        if (!child->GetComponent<T>()) continue;
        children.push_back(child.get());
        if (option == GetChildOption::FullHierarchy)
            for (engine::SceneObject* below : GetChilds<T>(*child, option))
                children.push_back(below);
    }
    return children;
}

/// The count is read again before each step, so the action may remove children.
void ForEachChildDo(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& action);
/// Moves every child, in order, under `to`, keeping its world placement.
void MoveChildTo(engine::SceneObject& object, engine::SceneObject& to);
/// Calls the reflected method of that name on the components of the child found by name or slash-separated path;
/// false when there is no such child. A child with no receiver logs an error.
bool SendMessageToChild(engine::SceneObject& object, std::string_view childName, std::string_view message);

/// Distance between the world positions.
double DistanceTo(const engine::SceneObject& object, const engine::SceneObject& other);
double DistanceTo(const engine::SceneObject& object, engine::Vector3 position);

/// A copy of the template; under the parent, when one is given, keeping its world placement.
engine::SceneObject& Instantiate(const engine::SceneObject& original, Name name = std::nullopt,
                                 engine::Transform* parent = nullptr);
engine::SceneObject& Instantiate(const engine::SceneObject& original, engine::Vector3 position,
                                 Name name = std::nullopt, engine::Transform* parent = nullptr);
/// An unparented copy at the object's world position plus the position.
engine::SceneObject& InstantiateAtLocalPosition(const engine::SceneObject& object, const engine::SceneObject& original,
                                                engine::Vector3 position, Name name = std::nullopt);
engine::SceneObject& InstantiateAtLocalPosition(const engine::SceneObject& object, const engine::SceneObject& original,
                                                Name name = std::nullopt);
/// A copy made a child of the object, then placed at the position in the given space.
engine::SceneObject& InstantiateChild(engine::SceneObject& object, const engine::SceneObject& original,
                                      engine::Vector3 position, PositionSpace positionSpace = PositionSpace::Local,
                                      Name name = std::nullopt);
engine::SceneObject& InstantiateChild(engine::SceneObject& object, const engine::SceneObject& original,
                                      Name name = std::nullopt);
/// A copy beside the object: under its parent, at its world position plus the position in Local space.
engine::SceneObject& InstantiateSibling(engine::SceneObject& object, const engine::SceneObject& original,
                                        engine::Vector3 position, PositionSpace positionSpace = PositionSpace::Local,
                                        Name name = std::nullopt);
engine::SceneObject& InstantiateSibling(engine::SceneObject& object, const engine::SceneObject& original,
                                        Name name = std::nullopt);
/// This object copied as a child of the other.
engine::SceneObject& InstantiateUnder(const engine::SceneObject& object, engine::SceneObject& other,
                                      engine::Vector3 position, PositionSpace positionSpace = PositionSpace::Local,
                                      Name name = std::nullopt);
engine::SceneObject& InstantiateUnder(const engine::SceneObject& object, engine::SceneObject& other,
                                      Name name = std::nullopt);
/// A new object showing the sprite, under the parent at the position in the given space when there is a parent,
/// else at that world position. A null sprite is reported; the renderer, showing nothing, is still returned.
engine::SpriteRenderer& InstantiateSprite(engine::Sprite* sprite, engine::Vector3 position,
                                          engine::Transform* parent = nullptr,
                                          PositionSpace positionSpace = PositionSpace::Local, Name name = std::nullopt);
engine::SpriteRenderer& InstantiateSprite(engine::SceneObject& object, engine::Sprite* sprite, engine::Vector3 position,
                                          PositionSpace positionSpace = PositionSpace::Local, Name name = std::nullopt);
/// A copy under the object's parent that takes, as the flags say, its local position, rotation, scale and name;
/// the object is then destroyed, at the frame's end unless immediateDestroy.
engine::SceneObject& InstantiateReplace(engine::SceneObject& object, const engine::SceneObject& original,
                                        bool inheritPosition = true, bool inheritRotation = true,
                                        bool inheritScale = false, bool inheritName = false, bool destroySelf = true,
                                        bool immediateDestroy = false);
/// A copy under the same parent, at the same sibling index, with the same placement and name.
engine::SceneObject& Clone(engine::SceneObject& object);

/// Detaches the object from its parent at once, keeping its world placement, then destroys it, at the frame's end
/// unless isImmediate. isUndoable does nothing.
void DestroySelf(engine::SceneObject& object, bool isUndoable = true, bool isImmediate = false);
/// Destroys a component, asset or object at the frame's end, without detaching.
void DestroySelf(engine::EngineObject& object, bool isUndoable = true);

void SetScale(engine::SceneObject& object, float scale);

} // namespace GameObjectExtensions
} // namespace octolane
