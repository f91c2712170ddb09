/*
 * Casts rays under the body at start and at each physics step, then copies the result into the
 * fields that the getters read.
 */
#include "physics/vehicles/groundable_controller.h"

namespace octolane {

void GroundableController::OnWake() { groundCasters.InitializeRaycastOffsetToRigidbody(rigidbody.Get()); }

// The first probe is silent, so a body that starts on the ground raises no landing.
void GroundableController::OnStart() { Probe(false); }

void GroundableController::OnPhysicsStep() { Probe(true); }

void GroundableController::Probe(bool raiseMoments) {
    auto filter = [this](const engine::RaycastHit& hit) { return IsNotOwnCollider(hit); };
    auto lose = [this] { OnLoseGround(); };
    auto land = [this] { OnLandOnGround(); };
    if (raiseMoments)
        groundCasters.Raycast(rigidbody.Get(), filter, lose, land);
    else
        groundCasters.Raycast(rigidbody.Get(), filter, nullptr, nullptr);
    // Copied after the cast, so callbacks run inside it still read the previous probe.
    isGrounded = groundCasters.IsGrounded();
    groundNormal = groundCasters.Normal();
    groundCollider = groundCasters.GetCollider();
}

REFLECT(GroundableController, engine::Component) { FIELDS(rigidbody, collider, groundCasters); }
REFLECT(OrientableController, GroundableController) { FIELDS(orientedBody); }

} // namespace octolane
