#pragma once

#include <fmt/format.h>

#include "app/scheduling/updateable_behaviour.h"
#include "app/singletons/scene_singleton.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace octolane {

/// An updateable component that is also a scene singleton; asking for it before one exists is reported.
template <class T>
class UpdateableBehaviourSceneSingleton : public UpdateableBehaviour {
public:
    /// The stored instance; nullptr, with an error, when there is none.
    static T* Instance() {
        T* stored = Slot::Instance();
        if (!stored) engine::Log::Error(fmt::format("Instance of {} not created yet", engine::TypeOf<T>().Name()));
        return stored;
    }
    static bool InstanceCreated() { return Slot::InstanceCreated(); }

    void OnCreated() override { Slot::Claim(Self()); }
    void OnWake() override { Slot::TakeOver(Self()); }
    void OnDestroy() override {
        UpdateableBehaviour::OnDestroy();
        Slot::Release(Self());
    }

private:
    friend T;
    UpdateableBehaviourSceneSingleton() = default;

    using Slot = SceneSingletonSlot<T, UpdateableBehaviourSceneSingleton>;
    T& Self() { return static_cast<T&>(*this); }
};

} // namespace octolane
