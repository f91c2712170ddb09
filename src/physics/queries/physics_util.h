#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "physics/queries/function_ref.h"

namespace octolane {

using HitFilter = FunctionRef<bool(const engine::RaycastHit&)>;
using ColliderFilter = FunctionRef<bool(engine::Collider&)>;
using HitCallback = FunctionRef<void(const engine::RaycastHit&)>;
using RayHitCallback = FunctionRef<void(const engine::Ray&, const engine::RaycastHit&)>;
/// May change the back-out before it is applied; gets the mean contact normal.
using BackoutDelegate = FunctionRef<void(engine::Vector3& backout, engine::Vector3 normal)>;

/// What the contact test of a collider found.
struct ContactsResult {
    bool hasContact = false;
    engine::Vector3 backout;                 ///< World units that move the tested collider out of the others.
    std::vector<engine::Collider*> collided; ///< Triggers included; empty until the first contact.
};

enum class EnumerateRigidbodiesOption : int32_t { FirstLevelChild = 0, Recursive = 1 };
enum class AutoCreateRigidbodiesOption : int32_t { No = 0, CollidersOnly = 1, AnyGameObjects = 2 };

/// The framework's layer over the engine's queries: casts and overlaps into shared buffers, filtered by a caller's
/// predicate, and the contact solver of the framework's own bodies. A buffer's content is valid until the next query
/// that fills it, so a filter must not run a query on the same buffer.
namespace PhysicsUtil {

constexpr int BufferSize = 32;
/// Every layer but the last, which the box overlap leaves out.
constexpr int AllLayersButLast = 0x7FFFFFFF;

/// Casts along the vector, as far as it is long. The hits that pass the filter are moved to the front of the shared
/// buffer (their order is not kept); `hits` is that buffer.
bool Raycast(engine::Vector3 origin, engine::Vector3 lengthedDirection, std::span<engine::RaycastHit>& hits,
             int& hitCount, HitFilter filter = nullptr, int layerMask = engine::Physics::AllLayers,
             engine::QueryTriggers queryTrigger = engine::QueryTriggers::Global);
/// Hands the first hit in buffer order that passes the filter to the callback; the first is not the nearest.
bool Raycast(engine::Vector3 origin, engine::Vector3 lengthedDirection, HitFilter filter, HitCallback onCollision,
             int layerMask = engine::Physics::AllLayers,
             engine::QueryTriggers queryTrigger = engine::QueryTriggers::Global);
/// Hands every hit that passes the filter to the callback; true when the engine hit anything at all.
bool Raycast(const engine::Ray& ray, float distance, HitFilter filter, HitCallback onCollision,
             int layerMask = engine::Physics::AllLayers,
             engine::QueryTriggers queryTrigger = engine::QueryTriggers::Global);
/// The ray form for each ray, on the engine's default layers and trigger setting.
bool Raycast(std::span<const engine::Ray> rays, float distance, HitFilter filter, RayHitCallback onCollision);

/// The nearest hit of a sphere cast, when it lies on a body other than `ignored`: what a look-out for things that
/// move sees, to which walls, the ground and its own body are no obstacle. The cast runs only when its broad phase
/// meets such a body, which most of the time it does not.
bool SphereCastForBody(engine::Vector3 origin, float radius, engine::Vector3 direction, float distance,
                       const engine::Rigidbody& ignored, engine::RaycastHit& hit,
                       int layerMask = engine::Physics::DefaultRaycastLayers,
                       engine::QueryTriggers queryTrigger = engine::QueryTriggers::Ignore);

std::vector<engine::RaycastHit> BoxCast(engine::Vector3 center, engine::Vector3 halfExtents, engine::Vector3 direction,
                                        engine::Quaternion orientation, float distance, HitFilter filter = nullptr,
                                        engine::QueryTriggers queryTriggerOption = engine::QueryTriggers::Global);

/// Refills `result` with the colliders on any layer that touch the ball and pass the filter.
void OverlapSphere(std::vector<engine::Collider*>& result, engine::Vector3 center, float radius,
                   ColliderFilter filter = nullptr,
                   engine::QueryTriggers queryTriggerOption = engine::QueryTriggers::Global);
bool CheckSphere(engine::Vector3 center, float radius, ColliderFilter filter = nullptr,
                 engine::QueryTriggers queryTriggerOption = engine::QueryTriggers::Global);
/// `extents` is the box's full size; layer 31 is not searched.
std::vector<engine::Collider*> OverlapBox(engine::Vector3 center, engine::Vector3 extents,
                                          engine::Quaternion orientation, ColliderFilter filter = nullptr,
                                          engine::QueryTriggers queryTriggerOption = engine::QueryTriggers::Global);

/// Lists what a sphere collider touches and how far it must move to leave the solid ones. Other shapes are not
/// solved yet and report no contact, with a warning.
bool ComputeContacts(engine::Collider* collider, ContactsResult& contactsResult, BackoutDelegate onBackout = nullptr,
                     ColliderFilter contactFilter = nullptr);
/// The largest push a penetrated collider asks for, axis by axis, and the mean direction of the pushes.
void ComputeBackout(engine::Collider& collider, std::span<engine::Collider* const> colliders, engine::Vector3& backout,
                    engine::Vector3& normal, ColliderFilter filter = nullptr);

std::vector<engine::Rigidbody*> EnumerateRigidbodies(engine::Transform& root,
                                                     EnumerateRigidbodiesOption enumerateOption,
                                                     AutoCreateRigidbodiesOption autoCreateOption);

/// The shared buffer of colliders, for callers that read a query's results in place.
std::span<engine::Collider*> Results();

} // namespace PhysicsUtil

} // namespace octolane
