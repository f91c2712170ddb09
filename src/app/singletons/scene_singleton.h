#pragma once

#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace octolane {

/// Keeps the one instance of a scene singleton class: claimed when a component of the class comes into a live scene,
/// taken over by the last to wake, cleared when the stored one is destroyed. Never searched for, never created.
template <class T, class Tag = void>
class SceneSingletonSlot {
public:
    static T* Instance() { return slot->Get(); }
    static bool InstanceCreated() { return static_cast<bool>(*slot); }

    static void Claim(T& candidate) {
        if (!*slot) *slot = engine::Ref<T>(candidate);
    }
    static void TakeOver(T& candidate) { *slot = engine::Ref<T>(candidate); }
    static void Release(const T& leaving) {
        if (slot->Get() == &leaving) *slot = {};
    }

private:
    static inline engine::RunLocal<engine::Ref<T>> slot;
};

/// A scene component whose class has one instance at a time, set by the component itself: claimed when it comes into
/// a live scene (also on an inactive object), taken over when it wakes, cleared when the stored one is destroyed;
/// never searched for and never made. Tag names the slot, so that a class can be a singleton of two kinds. Subclasses
/// that wake or are destroyed with steps of their own call these first.
template <class T, class Tag = void>
class SceneSingleton : public engine::Component {
public:
    /// The stored instance, or nullptr; valid for one call.
    static T* Instance() { return Slot::Instance(); }
    static bool InstanceCreated() { return Slot::InstanceCreated(); }

    void OnCreated() override { Slot::Claim(Self()); }
    void OnWake() override { Slot::TakeOver(Self()); }
    void OnDestroy() override { Slot::Release(Self()); }

protected:
    // Open to every subclass rather than to a list of friends, so that this layer knows nothing of the bases built on
    // it above; each of those keeps its own constructor for its own class alone.
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
    SceneSingleton() { static_assert(std::is_base_of_v<SceneSingleton, T>, "T must derive from SceneSingleton<T>"); }

private:
    using Slot = SceneSingletonSlot<T, Tag>;
    T& Self() { return static_cast<T&>(*this); }
};

struct DebugSingletonSlot;

/// A scene singleton of diagnostics, stored apart from the ordinary scene singleton of the same class.
template <class T>
using DebugSceneSingleton = SceneSingleton<T, DebugSingletonSlot>;

/// What a component offers when callers need the scene object behind an interface.
class IAsGameObject {
public:
    virtual ~IAsGameObject() = default;
    virtual engine::SceneObject& AsGameObject() = 0;
};

/// The scene singleton of a level's rules, reachable as a scene object.
template <class TLevel>
class LevelSceneSingleton : public SceneSingleton<TLevel>, public IAsGameObject {
public:
    engine::SceneObject& AsGameObject() override { return this->Object(); }

private:
    friend TLevel;
    LevelSceneSingleton() = default;
};

/// The scene singleton of a level's landscape, reachable as a scene object.
template <class TLevel>
class LandscapeSceneSingleton : public SceneSingleton<TLevel>, public IAsGameObject {
public:
    engine::SceneObject& AsGameObject() override { return this->Object(); }

private:
    friend TLevel;
    LandscapeSceneSingleton() = default;
};

} // namespace octolane
