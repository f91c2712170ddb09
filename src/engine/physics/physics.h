#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;

/// The 3D simulation's settings and its queries. Queries see every transform write at once. A layer mask holds one
/// bit a layer (−1 for all); forms that fill a caller's buffer allocate nothing and return how many they wrote.
class Physics {
public:
    static constexpr int AllLayers = -1;
    /// Layer 2 keeps its objects out of the queries that take the default mask.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = 3.402823466e38f;

    static Vector3 Gravity();
    static void SetGravity(Vector3 value);
    /// Whether queries with the Global option report triggers (true at start).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static int DefaultSolverIterations();
    static int DefaultSolverVelocityIterations();

    /// The 32×32 matrix of which layers collide; every pair does at start.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);
    /// The nearest hit. The direction may have any length; a collider that the ray starts in is skipped.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);
    /// One hit a collider, in no particular order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Global);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggers triggers = QueryTriggers::Global);

    /// Sweeps a ball; colliders that it overlaps at the start are skipped.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Global);
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::Global);
    static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                        Quaternion orientation = Quaternion::Identity(), float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);
    static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                               Quaternion orientation = Quaternion::Identity(), float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Global);

    /// Colliders whose true shape overlaps the ball (touching counts).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Global);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Global);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::Identity(), int layerMask = AllLayers,
                                  QueryTriggers triggers = QueryTriggers::Global);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers,
                            QueryTriggers triggers = QueryTriggers::Global);

    /// Whether two colliders, each placed at the given pose (of its transform), overlap; if so, the direction and
    /// distance that move A out of B. Exact, with no margin.
    static bool ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b,
                                   Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance);
    /// The point of the collider, placed at the given pose of its transform, nearest to the point.
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation);

    /// Brings the simulation up to date with every transform written since; queries and steps do it themselves.
    static void SyncTransforms();
};

} // namespace engine
