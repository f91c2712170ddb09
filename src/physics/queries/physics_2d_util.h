#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d_types.h"
#include "physics/queries/function_ref.h"

namespace octolane {

using Collider2DFilter = FunctionRef<bool(engine::Collider2D&)>;

/// What the 2D contact solver found: the solid and the trigger colliders met, and the push out of the solid ones.
struct ContactsResult2D {
    std::vector<engine::Collider2D*> colliders;
    std::vector<engine::Collider2D*> triggers;
    engine::Vector2 backout;
};

/// One contact handed to a callback, which may change its push.
struct ContactHitBackout2D {
    engine::Collider2D* collided = nullptr;
    engine::Vector2 backout;
};

/// The framework's layer over the engine's 2D queries: overlaps and rays into a shared buffer, filtered by a
/// caller's predicate.
namespace Physics2DUtil {

constexpr int BufferSize = 32;

std::vector<engine::Collider2D*> OverlapColliderAll(const engine::Collider2D& collider,
                                                    Collider2DFilter filter = nullptr, bool useTriggers = true);
engine::Collider2D* OverlapCollider(const engine::Collider2D& collider, Collider2DFilter filter = nullptr,
                                    bool useTriggers = true);
std::vector<engine::Collider2D*> OverlapCircleAll(engine::Vector2 center, float radius,
                                                  Collider2DFilter filter = nullptr);
engine::Collider2D* OverlapCircle(engine::Vector2 center, float radius, Collider2DFilter filter = nullptr);
/// The first hit whose collider passes; `hit` is cleared when none does.
bool Raycast(engine::Vector2 center, engine::Vector2 direction, float length, engine::RaycastHit2D& hit,
             Collider2DFilter filter = nullptr);
/// A ray through the circle's whole width along the direction.
bool Raycast(const engine::CircleCollider2D& collider, engine::Vector2 direction, engine::RaycastHit2D& hit,
             Collider2DFilter filter = nullptr);
/// The largest push out of the overlapped colliders, axis by axis.
engine::Vector2 ComputeBackout(const engine::Collider2D& collider, const std::vector<engine::Collider2D*>& colliders);

} // namespace Physics2DUtil

} // namespace octolane
