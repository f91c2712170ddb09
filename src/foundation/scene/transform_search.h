#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

/// What the visitor of TraverseChilds gets for each child: clearing recurseInto keeps the walk out of its subtree.
/// The record is reused for every child of a level.
struct TraverseChildsParameters {
    engine::Transform* transform = nullptr;
    bool recurseInto = false;
};

/// Operations on transforms: search by name, dotted path and component, child lists and walks, ancestry and paths.
/// Absence is not an error: a missing child, path or component gives null or an empty list.
namespace TransformExtensions {

template <class T>
using Predicate = std::function<bool(T&)>;

/// The first child named `name`, depth first when recursive; a child that fails the activity test is still searched.
engine::Transform* Find(engine::Transform& self, std::string_view name, bool findInactive = true,
                        bool isRecursive = false);

/// The descendant named by a dotted path ("Slot.Number"); the empty path gives self. A child matches a part of the
/// path only when "." or the path's end follows its name; inactive children are searched like active ones, and a
/// failed branch is backtracked. bestMatch reports how far the path got.
engine::Transform* FindByPath(engine::Transform& self, std::string_view path, engine::Transform*& bestMatch,
                              bool findInactive = true);
engine::Transform* FindByPath(engine::Transform& self, std::string_view path, bool findInactive = true);

template <class T>
T* FindByPath(engine::Transform& self, std::string_view path, bool findInactive = true) {
    engine::Transform* found = FindByPath(self, path, findInactive);
    return found ? found->Object().GetComponent<T>() : nullptr;
}

/// Appends every child of that name; pre-order through the subtree when recursive.
void FindAll(engine::Transform& self, std::vector<engine::Transform*>& list, std::string_view name,
             bool isRecursive = false);
std::vector<engine::Transform*> FindAll(engine::Transform& self, std::string_view name, bool isRecursive = false);

template <class T>
void FindAll(engine::Transform& self, std::vector<T*>& list, std::string_view name, bool isRecursive = false) {
    for (engine::Transform* match : FindAll(self, name, isRecursive))
        if (T* component = match->Object().GetComponent<T>()) list.push_back(component);
}

template <class T>
std::vector<T*> FindAll(engine::Transform& self, std::string_view name, bool isRecursive = false) {
    std::vector<T*> list;
    FindAll<T>(self, list, name, isRecursive);
    return list;
}

/// The T of the first child whose T the predicate accepts.
template <class T>
T* Find(engine::Transform& self, const Predicate<T>& predicate) {
    for (int i = 0; i < self.ChildCount(); ++i)
        if (T* component = self.GetChild(i).Object().GetComponent<T>(); component && predicate(*component))
            return component;
    return nullptr;
}

/// The T of the first child that the name (when not empty), the activity and the predicate accept. A named child
/// without an accepted T is reported and the search goes on.
template <class T>
T* Find(engine::Transform& self, std::string_view name, bool findInactive = true, const Predicate<T>& predicate = {}) {
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::SceneObject& child = self.GetChild(i).Object();
        if (!name.empty() && child.Name() != name) continue;
        if (!findInactive && !child.ActiveSelf()) continue;
        T* component = child.GetComponent<T>();
        if (component && (!predicate || predicate(*component))) return component;
        if (!name.empty())
            engine::Log::Warning("Child " + std::string(name) + " found, but no component with given type");
    }
    return nullptr;
}

/// A T on self or any descendant, inactive ones included: self first, then depth first.
template <class T>
T* FindChildByComponent(engine::Transform& self) {
    return self.Object().GetComponentInChildren<T>(true);
}

template <class T>
std::vector<T*> FindChildsByComponent(engine::Transform& self, bool recursive = true, bool includeInactive = false) {
    if (recursive) return self.Object().GetComponentsInChildren<T>(includeInactive);
    std::vector<T*> found;
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::SceneObject& child = self.GetChild(i).Object();
        T* component = child.GetComponent<T>();
        if (component && (includeInactive || child.ActiveInHierarchy())) found.push_back(component);
    }
    return found;
}

template <class T>
std::vector<engine::SceneObject*> FindChildsGameObjectsByComponent(engine::Transform& self, bool recursive = true,
                                                                   bool includeInactive = false) {
    std::vector<engine::SceneObject*> objects;
    for (T* component : FindChildsByComponent<T>(self, recursive, includeInactive))
        objects.push_back(&component->Object());
    return objects;
}

/// A snapshot of the children in index order.
std::vector<engine::Transform*> GetChilds(engine::Transform& self);
/// Every descendant, pre-order.
void GetAllChilds(engine::Transform& self, std::vector<engine::Transform*>& result);
std::vector<engine::Transform*> GetAllChilds(engine::Transform& self);

/// The Ts of each child in order, followed by its subtree's when recursive; an inactive child is skipped with its
/// subtree unless includeInactive.
template <class T>
void GetComponentsInChildren(engine::Transform& self, std::vector<T*>& result, bool includeInactive, bool isRecursive,
                             const Predicate<T>& predicate = {}) {
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::Transform& child = self.GetChild(i);
        if (!includeInactive && !child.Object().ActiveSelf()) continue;
        for (T* component : child.Object().GetComponents<T>())
            if (!component->IsDestroying() && (!predicate || predicate(*component))) result.push_back(component);
        if (isRecursive) GetComponentsInChildren(child, result, includeInactive, isRecursive, predicate);
    }
}

template <class T>
std::vector<T*> GetChilds(engine::Transform& self, bool includeInactive = false, bool isRecursive = false) {
    std::vector<T*> result;
    GetComponentsInChildren<T>(self, result, includeInactive, isRecursive);
    return result;
}

template <class T>
std::vector<T*> GetFirstLevelChilds(engine::Transform& self, bool includeInactive = false) {
    return GetChilds<T>(self, includeInactive, false);
}

/// Self's own Ts first (whatever its activity) when includeSelf, then those of the children.
template <class T>
std::vector<T*> GetAllComponentsInChildren(engine::Transform& self, bool includeSelf = true,
                                           bool includeInactive = true, bool isRecursive = true,
                                           const Predicate<T>& predicate = {}) {
    std::vector<T*> result;
    if (includeSelf)
        for (T* component : self.Object().GetComponents<T>())
            if (!component->IsDestroying() && (!predicate || predicate(*component))) result.push_back(component);
    GetComponentsInChildren<T>(self, result, includeInactive, isRecursive, predicate);
    return result;
}

/// Pre-order walk over snapshots of each level's children; the visitor may prune a child's subtree.
void TraverseChilds(engine::Transform& transform, const std::function<void(TraverseChildsParameters&)>& action);

/// A negative startIndex is the engine's child-index error.
template <class T>
T* GetFirstChild(engine::Transform& transform, int startIndex = 0) {
    for (int i = startIndex; i < transform.ChildCount(); ++i)
        if (T* component = transform.GetChild(i).Object().GetComponent<T>()) return component;
    return nullptr;
}

template <class T>
T* GetLastChild(engine::Transform& transform) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
        if (T* component = transform.GetChild(i).Object().GetComponent<T>()) return component;
    return nullptr;
}

/// Logs an error and gives null when afterChild is not a child of transform.
template <class T>
T* GetNextChildAfter(engine::Transform& transform, engine::Transform& afterChild) {
    if (afterChild.Parent() != &transform) {
        engine::Log::Error("The transform '" + afterChild.Object().Name() + "' is not a child of transform " +
                               transform.Object().Name(),
                           &afterChild.Object());
        return nullptr;
    }
    return GetFirstChild<T>(transform, afterChild.SiblingIndex() + 1);
}

/// True when no later sibling of element has a T.
template <class T>
bool IsLastChild(engine::Transform& transform, engine::Component& element) {
    return GetNextChildAfter<T>(transform, element.GetTransform()) == nullptr;
}

/// Whether self is the parent or a further ancestor of child.
bool IsParentOf(const engine::Transform& self, const engine::Transform& child);
/// Null for a root, else the topmost ancestor.
engine::Transform* GetRootParent(engine::Transform& self);
int GetHierarchyLevel(const engine::Transform& self);
/// The names from just below parent down to self, joined by "."; from the root when parent is null or no ancestor.
std::string GetHierarchyPathRelativeTo(const engine::Transform& self, const engine::Transform* parent);
std::string GetHierarchyPath(const engine::Transform& self);

} // namespace TransformExtensions
} // namespace octolane
