/*
 * Turns the boat's contacts into events of the run: a harmful collision breaks the raft piece that
 * was hit, and the island's trigger starts a landing routine that lets the boat glide, stops it
 * and tries to win. The flag set at the start of that routine keeps further triggers from starting
 * a second landing.
 */
#include "games/pondrel/raft/player_boat.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "flow/state/run_end.h"
#include "games/pondrel/level/finish_island.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "physics/queries/collision_extensions.h"

namespace octolane {

void PDL_PlayerBoatCollisionHandler::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || collision.collider->Object().GetComponent<PDL_UnharmfulCollider>()) return;
    if (collision.contacts.empty()) return;
    engine::Collider* hit = CollisionExtensions::GetThisCollider(collision);
    // Only a piece can break: any other collider of the boat takes the blow.
    auto* piece = hit ? hit->Object().GetComponent<PDL_RaftPieceCollider>() : nullptr;
    // The branch beyond the piece breaks with it, not the piece alone.
    if (piece && piece->IsAttachedToBoat()) piece->DetachFromBoatAndDestroyWithChildren();
}

void PDL_PlayerBoatCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    if (hasReachedIsland || !other.Object().GetComponent<PDL_FinishIslandTrigger>()) return;
    StartRoutine(LandOnIsland());
}

engine::Routine PDL_PlayerBoatCollisionHandler::LandOnIsland() {
    hasReachedIsland = true;
    engine::Ref<VehicleAccelerationICM> acceleration = boat->accelerationController;
    if (acceleration) {
        acceleration->SetIsActive(false);
        // Without thrust, the friction alone slows the boat during the half second of the glide.
        acceleration->vehicleController->acceleration = 0;
        acceleration->vehicleController->friction = GlideFriction;
    }
    // The player no longer steers once the landing has begun.
    if (boat->inputController) boat->inputController->SetIsActive(false);

    co_await engine::Seconds(LandingSeconds);

    // Tested again, as the game has moved on for half a second since the first test.
    if (acceleration) {
        engine::Rigidbody& body = *acceleration->vehicleController->rigidbody;
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
        // From here on physics no longer moves the boat, so it rests where the glide ended.
        body.SetIsKinematic(true);
    }
    TryWin();
}

REFLECT(PDL_PlayerBoat, engine::Component) {
    FIELDS(physic, graphic, rootPieceCollider, accelerationController, inputController);
}
REFLECT(PDL_UnharmfulCollider, engine::Component) {}
REFLECT(PDL_PlayerBoatCollisionHandler, engine::Component) { FIELDS(boat, hasReachedIsland); }

} // namespace octolane
