#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace octolane::testing {

/// What the engine holds at one moment: the figures that a leak makes grow from one level load to the next.
struct Census {
    int64_t engineObjects = 0; ///< Objects, components and assets.
    int64_t bodies = 0;
    int64_t simulationObjects = 0; ///< Bodies, static colliders and triggers of the 3D simulation.
    int64_t tweens = 0;
    int64_t routines = 0;
    int64_t subscriptions = 0;
    int64_t gpuObjects = 0;
    int64_t heapBytes = 0; ///< In use by the allocator; 0 where it cannot tell (under the sanitizers).

    static Census Take();

    /// Each figure with its name, in a fixed order.
    std::vector<std::pair<std::string, int64_t>> Figures() const;
    std::string Describe() const;
};

} // namespace octolane::testing
