#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"

namespace octolane {

namespace CollisionExtensions {

/// The receiving side's collider at the collision's first contact; the collision must have one.
inline engine::Collider* GetThisCollider(const engine::Collision& collision) {
    return collision.GetContact(0).thisCollider.Get();
}

} // namespace CollisionExtensions

} // namespace octolane
