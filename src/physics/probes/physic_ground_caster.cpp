/*
 * Turns ray hits into a grounded flag, a ground normal and a collider, and reports landing and
 * leaving once per change. A group runs its casters without callbacks and compares its combined
 * flag before and after, so passing from one grounded caster to another raises nothing.
 */
#include "physics/probes/physic_ground_caster.h"

namespace octolane {

using engine::Vector3;

void PhysicGroundCaster::Raycast(engine::Rigidbody*, HitFilter filter, GroundCallback onLoseGround,
                                 GroundCallback onLandOnGround) {
    std::span<engine::RaycastHit> hits;
    int hitCount = 0;
    // An unset raycast counts as no hit. The division below relies on a true result coming with at
    // least one hit.
    if (raycast && raycast->RaycastAll(hits, hitCount, filter)) {
        Vector3 sum;
        for (int i = 0; i < hitCount; ++i)
            sum += hits[i].normal;
        // Normals (0, 1, 0) and (1, 0, 0) give (0.5, 0.5, 0), which is shorter than one.
        normal = sum / static_cast<float>(hitCount);
        collider = hits[0].collider;
        if (!isGrounded && onLandOnGround) onLandOnGround();
        isGrounded = true;
        return;
    }
    if (isGrounded) {
        // Cleared before the callback, which therefore sees no collider while IsGrounded is still
        // true.
        collider = nullptr;
        normal = Vector3::Zero();
        if (onLoseGround) onLoseGround();
    }
    isGrounded = false;
}

void PhysicGroundCasterGroup::InitializeRaycastOffsetToRigidbody(engine::Rigidbody* rigidbody) {
    for (PhysicGroundCaster& caster : casters)
        caster.InitializeRaycastOffsetToRigidbody(rigidbody);
}

void PhysicGroundCasterGroup::Raycast(engine::Rigidbody* rigidbody, HitFilter filter, GroundCallback onLoseGround,
                                      GroundCallback onLandOnGround) {
    bool wasGrounded = isGrounded;
    if (casters.empty()) {
        isGrounded = isGroundedIfNoCasters;
    } else {
        Vector3 sum;
        bool anyGrounded = false;
        for (PhysicGroundCaster& caster : casters) {
            // Called before the flags are combined, so every caster is refreshed even after one
            // has found ground.
            caster.Raycast(rigidbody, filter, nullptr, nullptr);
            anyGrounded = anyGrounded || caster.IsGrounded();
            sum += caster.Normal();
        }
        isGrounded = anyGrounded;
        normal = sum / static_cast<float>(casters.size());
    }
    // Unlike in a single caster, the flag has already changed when these callbacks run.
    if (wasGrounded && !isGrounded) {
        normal = Vector3::Zero();
        if (onLoseGround) onLoseGround();
    } else if (!wasGrounded && isGrounded && onLandOnGround) {
        onLandOnGround();
    }
}

engine::Collider* PhysicGroundCasterGroup::GetCollider() const {
    for (const PhysicGroundCaster& caster : casters)
        if (engine::Collider* collider = caster.GetCollider()) return collider;
    return nullptr;
}

// Casters without a collider are skipped, and two on the same collider list it twice.
std::vector<engine::Collider*> PhysicGroundCasterGroup::Colliders() const {
    std::vector<engine::Collider*> colliders;
    for (const PhysicGroundCaster& caster : casters)
        if (engine::Collider* collider = caster.GetCollider()) colliders.push_back(collider);
    return colliders;
}

REFLECT_STRUCT(PhysicGroundCaster) { FIELDS(raycast); }
REFLECT_STRUCT(PhysicGroundCasterGroup) { FIELDS(casters, isGroundedIfNoCasters); }

} // namespace octolane
