#pragma once

#include <memory>

#include "engine/core/run.h"

namespace octolane {

/// A plain object of which the run has one, made on first request.
template <class T>
class NakedSingleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& stored = *instance;
        if (!stored) stored = std::make_unique<T>();
        return *stored;
    }
    static bool InstanceCreated() { return static_cast<bool>(*instance); }
    /// Forgets the instance; the next request makes a new one.
    static void DestroyInstance() { instance->reset(); }

private:
    static inline engine::RunLocal<std::unique_ptr<T>> instance;
};

} // namespace octolane
