#pragma once

#include <cstdint>

#include "engine/core/reflection.h"

namespace octolane {

enum class ExecutionOrder : int32_t { ByPriorityNumber = 0, Before = 1, After = 2 };

/// Gives a component class its place in the engine's order of callbacks, from the class's reflection block:
/// `ExecutionOrderAttribute::Mark(type, -10000)` or `ExecutionOrderAttribute::Mark<UpdateScheduler>(type,
/// ExecutionOrder::Before)`. Lower runs first in every phase; classes without a marker have 0.
struct ExecutionOrderAttribute {
    template <class T>
    static void Mark(engine::TypeBuilder<T>& type, int32_t priority) {
        type.Priority(priority);
    }

    template <class... Others, class T>
    static void Mark(engine::TypeBuilder<T>& type, ExecutionOrder order) {
        if (order == ExecutionOrder::Before) (type.template Before<Others>(), ...);
        if (order == ExecutionOrder::After) (type.template After<Others>(), ...);
    }
};

} // namespace octolane
