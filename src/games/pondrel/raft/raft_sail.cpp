/*
 * Rescales the sail along its local z axis each frame from the forward speed; without a controller
 * the scale stays as it was.
 */
#include "games/pondrel/raft/raft_sail.h"

namespace octolane {

void PDL_RaftSail::OnFrame() {
    if (!vehicleController) return;
    GetTransform().SetLocalScale({1, 1, speedToSailScale.Convert(vehicleController->ForwardSpeed())});
}

REFLECT(PDL_RaftSail, engine::Component) { FIELDS(vehicleController, speedToSailScale); }

} // namespace octolane
