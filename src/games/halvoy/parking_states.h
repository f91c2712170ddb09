#pragma once

#include <cstdint>

namespace octolane {

/// Where a parking slot stands in its fill.
enum class ParkingSlotState : int32_t { Unknown = 0, Available = 1, Activated = 2, Filled = 3 };

/// Where the current car stands in its park; `Waiting` is never set.
enum class ParkingState : int32_t {
    NotStarted = 0,
    Moving = 1,
    Waiting = 2,
    Stopping = 3,
    Parking = 4,
    ParkedRight = 5,
    ParkedWrong = 6,
};

} // namespace octolane
