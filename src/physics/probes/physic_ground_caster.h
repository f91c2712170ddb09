#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "physics/probes/physic_raycast.h"
#include "physics/queries/function_ref.h"

namespace octolane {

using GroundCallback = FunctionRef<void()>;

/// One ray that tells whether its owner stands on the ground, on what, and which way the ground faces.
class PhysicGroundCaster {
public:
    void InitializeRaycastOffsetToRigidbody(engine::Rigidbody*) {}
    /// One probe; the land and lose moments are raised before the flag changes.
    void Raycast(engine::Rigidbody* rigidbody, HitFilter filter, GroundCallback onLoseGround,
                 GroundCallback onLandOnGround);

    bool IsGrounded() const { return isGrounded; }
    /// The mean of the hit normals, not normalised again; zero off the ground.
    engine::Vector3 Normal() const { return normal; }
    engine::Collider* GetCollider() const { return collider.Get(); }

    engine::Ref<PhysicRaycast> raycast;

private:
    bool isGrounded = false;
    engine::Vector3 normal;
    engine::Ref<engine::Collider> collider;
};

/// Several ground rays read as one: grounded when any is, with the mean of all their normals, and one land or lose
/// moment for the whole group.
class PhysicGroundCasterGroup {
public:
    void InitializeRaycastOffsetToRigidbody(engine::Rigidbody* rigidbody);
    void Raycast(engine::Rigidbody* rigidbody, HitFilter filter, GroundCallback onLoseGround,
                 GroundCallback onLandOnGround);

    bool IsGrounded() const { return isGrounded; }
    /// Ungrounded casters count as zero, so the mean is shorter when only some touch the ground.
    engine::Vector3 Normal() const { return normal; }
    /// The collider of the first caster that has one.
    engine::Collider* GetCollider() const;
    /// The casters' colliders, in order.
    std::vector<engine::Collider*> Colliders() const;

    std::vector<PhysicGroundCaster> casters;
    bool isGroundedIfNoCasters = true;

private:
    bool isGrounded = false;
    engine::Vector3 normal;
};

} // namespace octolane
