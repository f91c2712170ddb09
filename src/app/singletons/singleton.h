#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/singletons/scene_singleton.h"
#include "app/singletons/singleton_util.h"
#include "engine/core/reflection.h"

namespace octolane {

namespace detail {
/// The object on which on-demand singletons are made: the first active one of that name, else a new one in the
/// active scene, which ends with that scene.
engine::SceneObject& SingletonsHolder();
/// Logs a request for a new singleton made while the application quits.
void ReportSingletonWhileQuitting(std::string_view className);
} // namespace detail

/// A component whose one instance is found among the active objects of the live scenes, or made on demand on the
/// object "Singletons (editor only)".
template <class T>
class Singleton : public engine::Component {
public:
    /// The instance, found or made; valid for one call.
    static T& Instance() {
        if (T* stored = slot->Get()) return *stored;
        *slot = FindActive();
        if (T* found = slot->Get()) return *found;
        detail::ReportSingletonWhileQuitting(engine::TypeOf<T>().Name());
        engine::SceneObject& holder = detail::SingletonsHolder();
        T* component = holder.GetComponent<T>();
        if (!component) component = &holder.AddComponent<T>();
        *slot = engine::Ref<T>(*component);
        return *component;
    }

    /// Makes the instance; asking for a second one is misuse.
    static T& CreateInstance() {
        if (InstanceCreated())
            throw std::logic_error(fmt::format("Instance of {} already created", engine::TypeOf<T>().Name()));
        return Instance();
    }

    static bool InstanceCreated() { return static_cast<bool>(*slot); }

    void OnEnable() override {
        if (!*slot) *slot = engine::Ref<T>(Self());
    }
    void OnAfterLoad() override {
        if (!Object().IsDormant()) *slot = engine::Ref<T>(Self());
    }
    void OnDestroy() override {
        if (slot->Get() == &Self()) *slot = {};
    }

private:
    friend T;
    Singleton() = default;

    static engine::Ref<T> FindActive() {
        for (T* candidate : SingletonUtil::FindAllInScenes<T>())
            if (candidate->Object().ActiveInHierarchy()) return engine::Ref<T>(*candidate);
        return {};
    }

    T& Self() { return static_cast<T&>(*this); }

    static inline engine::RunLocal<engine::Ref<T>> slot;
};

} // namespace octolane
