#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// Takes handed-out copies back.
class IPool {
public:
    virtual ~IPool() = default;
    virtual void ReleaseInstance(engine::Component& instance, bool reparent) = 0;
};

/// A pooled copy, told when it is handed out and taken back.
class IPoolInstance {
public:
    virtual ~IPoolInstance() = default;
    virtual engine::Ref<IPool> GetPool() const = 0;
    virtual void SetPool(engine::Ref<IPool> pool) = 0;
    virtual void OnPoppedFromPool() = 0;
    virtual void OnPushedToPool() = 0;
};

} // namespace octolane
