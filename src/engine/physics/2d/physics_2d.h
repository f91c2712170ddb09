#pragma once

#include <span>

#include "engine/physics/2d/physics_2d_types.h"

namespace engine {

/// The 2D simulation's settings and queries; queries see every transform write at once.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = 3.402823466e38f;

    static Vector2 Gravity();
    static void SetGravity(Vector2 value);
    /// Whether queries that take no filter report triggers (true at start).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// Colliders that overlap the given one and pass the filter; the collider itself is left out.
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);

    /// The nearest hit; a collider that the ray starts in is hit at once, at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    /// Hits nearest first, one a collider.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, int layerMask = DefaultRaycastLayers);

    /// The nearest points of two colliders, or, while they overlap, how far apart to push them.
    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);

    static void SyncTransforms();
};

} // namespace engine
