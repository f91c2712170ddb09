#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/phase.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

/// A piece of behaviour or data on a scene object. The engine calls its virtual callbacks; a class pays for a
/// per-frame phase only when it overrides that phase's callback.
class Component : public EngineObject {
public:
    Component();
    ~Component() override;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    /// An enabled component gets its callbacks while its object is active in the hierarchy.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Starts a routine on this component: it runs to its first wait at once, and stops when this object is
    /// deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    /// Whether the engine has called OnWake, and OnStart.
    bool HasWoken() const { return woke; }
    bool HasStarted() const { return started; }

    // Callbacks, in the order in which a component meets them.

    /// Called by the content loader on a new component, before it applies the file's values.
    virtual void OnAuthored() {}
    /// Called once the component exists in a live scene, before anything wakes, even when its object is inactive.
    virtual void OnCreated() {}
    /// Called after a load has applied all values and resolved all references.
    virtual void OnAfterLoad() {}
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnWillRender() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Plain hooks that a test or a tool may call.
    virtual void OnValidate() {}
    virtual void OnDrawGizmos() {}

    /// Which phase callbacks T overrides, found by comparing member pointer types.
    template <class T>
    static constexpr uint32_t OverriddenPhases() {
        uint32_t phases = 0;
        if (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) phases |= uint32_t(Phase::Frame);
        if (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) phases |= uint32_t(Phase::LateFrame);
        if (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) phases |= uint32_t(Phase::PhysicsStep);
        if (!std::is_same_v<decltype(&T::OnStart), void (Component::*)()>) phases |= uint32_t(Phase::Start);
        if (!std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>) phases |= uint32_t(Phase::Focus);
        if (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>) phases |= uint32_t(Phase::Pause);
        if (!std::is_same_v<decltype(&T::OnQuit), void (Component::*)()>) phases |= uint32_t(Phase::Quit);
        if (!std::is_same_v<decltype(&T::OnWillRender), void (Component::*)()>) phases |= uint32_t(Phase::WillRender);
        if (OverridesContacts<T>()) phases |= uint32_t(Phase::Contacts);
        using Callback = void (Component::*)();
        if (!std::is_same_v<decltype(&T::OnCreated), Callback>) phases |= uint32_t(Phase::Created);
        if (!std::is_same_v<decltype(&T::OnAfterLoad), Callback>) phases |= uint32_t(Phase::AfterLoad);
        if (!std::is_same_v<decltype(&T::OnWake), Callback>) phases |= uint32_t(Phase::Wake);
        if (!std::is_same_v<decltype(&T::OnEnable), Callback>) phases |= uint32_t(Phase::Enable);
        if (!std::is_same_v<decltype(&T::OnDisable), Callback>) phases |= uint32_t(Phase::Disable);
        if (!std::is_same_v<decltype(&T::OnDestroy), Callback>) phases |= uint32_t(Phase::Destroy);
        return phases;
    }

    /// Whether T overrides any trigger or collision callback: the physics prepares contacts only for those who hear.
    template <class T>
    static constexpr bool OverridesContacts() {
        using Trigger = void (Component::*)(Collider&);
        using Touch = void (Component::*)(const Collision&);
        using Trigger2D = void (Component::*)(Collider2D&);
        using Touch2D = void (Component::*)(const Collision2D&);
        return !std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> ||
               !std::is_same_v<decltype(&T::OnTriggerStay), Trigger> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), Trigger> ||
               !std::is_same_v<decltype(&T::OnCollisionEnter), Touch> ||
               !std::is_same_v<decltype(&T::OnCollisionStay), Touch> ||
               !std::is_same_v<decltype(&T::OnCollisionExit), Touch> ||
               !std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger2D> ||
               !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger2D> ||
               !std::is_same_v<decltype(&T::OnCollisionEnter2D), Touch2D> ||
               !std::is_same_v<decltype(&T::OnCollisionExit2D), Touch2D>;
    }

    /// Creation order, which breaks ties of priority.
    uint64_t Sequence() const { return sequence; }

private:
    friend class SceneObject;
    friend class World;
    friend class Lifecycle;

    // The flags first, where they fill the room that the engine object leaves at its end.
    bool enabled = true;
    bool woke = false;
    bool started = false;
    bool enableCalled = false; ///< OnEnable came last, not OnDisable.
    bool startQueued = false;
    bool hostedRoutines = false; ///< A routine was started on it, so that only such hosts ask for their routines' end.
    SceneObject* object = nullptr;
    uint64_t sequence = 0;
};

/// The component as a T, or nullptr when it is none. A component class is told from the classes that reflection
/// names, which costs a few loads where a cast across the hierarchy compares names; an interface, or a class that
/// has no reflection block, is cast.
template <class T>
T* ComponentAs(const Component& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const TypeInfo& wanted = TypeOf<T>();
        const TypeInfo& type = component.Type();
        if (wanted.IsRegistered() && type.IsRegistered())
            return type.IsA(wanted) ? static_cast<T*>(const_cast<Component*>(&component)) : nullptr;
    }
    return dynamic_cast<T*>(const_cast<Component*>(&component));
}

} // namespace engine

// The lookups above are defined with the scene object, which every user of a component can then see. The transform
// comes first, since the scene object holds one.
#include "engine/scene/transform.h"
