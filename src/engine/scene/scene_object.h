#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/inline_vector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

/// Frees a component of an object. The transform is part of its object's own memory, and goes with it.
struct ComponentDeleter {
    void operator()(Component* component) const;
};
using OwnedComponent = std::unique_ptr<Component, ComponentDeleter>;

/// An object of a scene: a name, a transform, an ordered list of components and of children. It owns both. The
/// object, its transform and a short component list are one allocation.
class SceneObject final : public EngineObject {
public:
    /// A new, active object at the root of the active scene.
    static SceneObject& Create(std::string_view name = "Object");
    /// A new, active object under the given parent (at the root of the active scene when there is none).
    static SceneObject& Create(std::string_view name, Transform* parent);

    /// A dormant object, outside every scene: the stuff of templates and of scenes while they load.
    static std::unique_ptr<SceneObject> CreateDormant(std::string_view name);
    /// A dormant object that shares the name of another, as a copy does.
    static std::unique_ptr<SceneObject> CreateDormantNamedAs(const SceneObject& namesake);
    /// A dormant child of a dormant object.
    SceneObject& AddDormantChild(std::string_view name);
    /// Makes a dormant tree the last child of this dormant object.
    SceneObject& AdoptDormantChild(std::unique_ptr<SceneObject> child);

    ~SceneObject() override;

    Transform& GetTransform() const { return const_cast<Transform&>(transform); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return transform.activeInHierarchy; }
    /// Activation wakes and enables before it returns; deactivation disables and stops the routines below.
    void SetActive(bool active);

    /// One of 32 layers, for cameras and physics.
    int Layer() const { return layer; }
    void SetLayer(int value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool CompareTag(std::string_view value) const { return tag == value; }

    /// The scene the object lives in; nullptr for the dormant objects of templates.
    Scene* GetScene() const { return scene; }
    /// Dormant objects belong to templates: they are never woken, and claim nothing.
    bool IsDormant() const { return scene == nullptr; }

    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
    }
    /// Adds a component of a reflected class; nullptr when the class is abstract or not a component.
    Component* AddComponent(const TypeInfo& type);

    /// The first component that is a T, in the order they were added; T may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* typed = ComponentAs<T>(*component); typed && !component->IsDestroying()) return typed;
        return nullptr;
    }
    template <class T, class A>
    void GetComponents(std::vector<T*, A>& result) const {
        for (const auto& component : components)
            if (T* typed = ComponentAs<T>(*component)) result.push_back(typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        GetComponents(result);
        return result;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !transform.activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : transform.children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T, class A>
    void GetComponentsInChildren(std::vector<T*, A>& result, bool includeInactive = false) const {
        if (!includeInactive && !transform.activeInHierarchy) return;
        GetComponents(result);
        for (const auto& child : transform.children)
            child->GetComponentsInChildren(result, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        GetComponentsInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (includeInactive || o->transform.activeInHierarchy)
                if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    std::span<const OwnedComponent> Components() const { return components; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return transform.children; }
    SceneObject* Parent() const { return parent; }
    /// Makes room for the children that a builder is about to add.
    void ReserveChildren(size_t count) { transform.children.reserve(count); }

    /// Names from the root to this object, joined by '/'.
    std::string Path() const;

private:
    friend class Transform;
    friend class World;
    friend class Lifecycle;
    friend class Scene;
    friend class Component;
    friend Component* ReplaceDormantComponent(Component& original, const TypeInfo& subclass);

    SceneObject();
    /// Adds a component of the given class, as the last of the object's.
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);

    /// Components that most objects stay within: the transform and a few more.
    static constexpr size_t InlineComponents = 4;

    // In the order that keeps what an update and a move read and write of an object (its activity and children,
    // which the transform keeps, and the transform's version marks and position) to one cache line of its block,
    // whose size is a whole number of lines: the tag puts the transform's first fields at the start of the third.
    bool activeSelf = true;
    int layer = 0;
    std::string tag = "Untagged";
    Transform transform; ///< Before the components, so that it outlives those that use it as they go.
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    InlineVector<OwnedComponent, InlineComponents> components;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
