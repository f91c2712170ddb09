#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "physics/probes/physic_ground_caster.h"

namespace octolane {

/// Keeps a body's touch with the ground: probes under it at each physics step and tells whether it stands, on what
/// and on which slope, with a moment when it leaves the ground and when it lands.
class GroundableController : public engine::Component {
public:
    engine::Event<> LoseGround;
    engine::Event<> LandOnGround;

    bool IsGrounded() const { return isGrounded; }
    engine::Vector3 GroundNormal() const { return groundNormal; }
    engine::Collider* GroundCollider() const { return groundCollider.Get(); }

    void OnWake() override;
    void OnStart() override;
    /// Subclasses probe first in theirs.
    void OnPhysicsStep() override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider; ///< The body's own; rays that hit it are ignored.
    PhysicGroundCasterGroup groundCasters;

protected:
    /// The listeners see the state from before the change.
    virtual void OnLoseGround() { LoseGround.Raise(); }
    virtual void OnLandOnGround() { LandOnGround.Raise(); }

private:
    REFLECT_FRIEND(GroundableController);

    void Probe(bool raiseMoments);
    bool IsNotOwnCollider(const engine::RaycastHit& hit) const { return hit.collider != collider.Get(); }

    bool isGrounded = false;
    engine::Vector3 groundNormal;
    engine::Ref<engine::Collider> groundCollider;
};

/// A ground-aware body with a frame of its own: forward is the driving direction, right the lateral one.
class OrientableController : public GroundableController {
public:
    engine::Ref<engine::Transform> orientedBody;

private:
    REFLECT_FRIEND(OrientableController);
};

} // namespace octolane
