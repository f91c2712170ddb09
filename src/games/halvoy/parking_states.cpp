/*
 * Registers the names of both parking enums for reflection; new values must be added here too.
 */
#include "games/halvoy/parking_states.h"

#include "engine/core/reflection.h"

namespace octolane {

REFLECT_ENUM(ParkingSlotState, Unknown, Available, Activated, Filled);
REFLECT_ENUM(ParkingState, NotStarted, Moving, Waiting, Stopping, Parking, ParkedRight, ParkedWrong);

} // namespace octolane
