#pragma once

#include <cstdint>

namespace octolane {

/// Where an updateable component's ticks come from. There is no value 4.
enum class UpdateMode : int32_t {
    PreUpdate = -1,
    Update = 0,
    PostUpdate = 1,
    YieldUpdate = 2,
    LateUpdate = 3,
    UpdateableUpdate = 5,
    Manual = 6,
    TimeInterval = 7,
    FixedUpdate = 8,
    EndOfFrame = 9,
};

} // namespace octolane
