#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "app/pools/pool_interfaces.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace octolane {

/// Makes copies of one template in advance, hands them out active and takes them back inactive, so that objects that
/// come and go often are not made and destroyed each time. T is the copies' component that implements IPoolInstance.
template <class T>
class Pool : public engine::Component, public IPool {
    static_assert(std::is_base_of_v<IPoolInstance, T>);

public:
    engine::Ref<engine::Transform> root;    ///< Parent of new copies.
    engine::Ref<engine::SceneObject> model; ///< The template copied; it carries a T.
    int32_t size = 0; ///< Copies made at wake-up; grows when a copy is made for want of a free one.

    void OnAuthored() override { root = engine::Ref<engine::Transform>(GetTransform()); }
    void OnWake() override { CreatePool(); }

    /// A copy, handed out active; nullptr, with an error, when none can be made.
    T* GetInstance() {
        T* instance = nullptr;
        if (destroyed.empty()) {
            instance = InstantiatePoolInstance();
            if (!instance) return nullptr;
            ++size;
        } else {
            instance = &destroyed.back().Require();
            destroyed.pop_back();
        }
        instance->SetPool(engine::Ref<IPool>(*this));
        instance->OnPoppedFromPool();
        instance->Object().SetActive(true);
        return instance;
    }

    /// Takes a copy back; with `reparent` it goes under the pool, keeping its local values.
    void ReleaseInstance(T& instance, bool reparent) {
        if (reparent) instance.GetTransform().SetParent(&GetTransform(), false);
        instance.Object().SetActive(false);
        destroyed.push_back(engine::Ref<T>(instance));
        instance.OnPushedToPool();
    }

    void ReleaseInstance(engine::Component& instance, bool reparent) override {
        auto* typed = dynamic_cast<T*>(&instance);
        if (!typed) {
            engine::Log::Error(fmt::format("Released intance is not an instance of {}", engine::TypeOf<T>().Name()));
            return;
        }
        ReleaseInstance(*typed, reparent);
    }

    /// Copies in the pool, ready to be handed out.
    size_t FreeCount() const { return destroyed.size(); }

private:
    void CreatePool() {
        for (int32_t i = 0; i < size; ++i)
            if (T* instance = InstantiatePoolInstance()) ReleaseInstance(*instance, false);
    }

    T* InstantiatePoolInstance() {
        engine::SceneObject* original = model.Get();
        if (!original) {
            engine::Log::Error("There is no model defined on pool {name}", this);
            return nullptr;
        }
        engine::SceneObject& copy = engine::Instantiate(*original, root.Get());
        return copy.GetComponent<T>();
    }

    std::vector<engine::Ref<T>> destroyed; ///< Copies in the pool, the last released on top.
};

} // namespace octolane
