#pragma once

#include <fmt/format.h>

#include "app/singletons/scene_singleton.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/world.h"

namespace octolane {

/// A scene singleton that moves itself out of its scene's life: made on demand, kept across scene loads, and the
/// only one of its class; a later copy destroys itself.
template <class T>
class InterSceneSingleton : public SceneSingleton<T> {
public:
    static T& Instance() {
        if (!SceneSingleton<T>::InstanceCreated()) CreateInstance();
        return *SceneSingleton<T>::Instance();
    }

    static void CreateInstance() { CreateInstance<T>(); }

    /// Makes an object named after C that carries a new C, unless an instance exists.
    template <class C>
    static void CreateInstance() {
        if (SceneSingleton<T>::InstanceCreated()) return;
        engine::SceneObject::Create(engine::TypeOf<C>().Name()).template AddComponent<C>();
    }

    void OnWake() override {
        T* stored = SceneSingleton<T>::Instance();
        if (stored && stored != static_cast<T*>(this)) {
            engine::Log::Warning(fmt::format(
                "Second instance of inter-scene singleton {} found in scene, destroying it.", this->Object().Name()));
            engine::Destroy(this->Object());
            return;
        }
        SceneSingleton<T>::OnWake();
        this->GetTransform().SetParent(nullptr);
        engine::World::KeepAcrossLoads(this->Object());
    }

private:
    friend T;
    InterSceneSingleton() = default;
};

} // namespace octolane
