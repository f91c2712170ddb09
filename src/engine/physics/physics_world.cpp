/*
 * Mirrors scene colliders and rigidbodies into a Bullet world, steps it, and answers spatial
 * queries. Registered components get native records that hold their Bullet shapes and objects in
 * one shared per-run state. Transform writes queue colliders; Sync then rebuilds, moves or
 * re-homes whatever changed, and runs before steps and queries alike. A step syncs, prepares
 * bodies, runs Bullet, writes poses back to transforms, gathers contacts into pairs and queues
 * enter, stay and exit callbacks. A later stage delivers those. Free colliders, triggers and
 * meshes own separate objects, while other colliders become parts of the nearest body.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/callback_delivery.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace detail {

struct BodyNative;

/// What the simulation keeps of one registered collider.
struct ColliderNative {
    Collider* collider = nullptr;
    const Transform* transform = nullptr; ///< The collider's, kept for the sync's quick test.
    ColliderShape shapeOf;
    std::unique_ptr<btCollisionShape> shape; ///< Scaled; nullptr while the collider has no extent.
    std::vector<Vector3> meshVertices;       ///< Copies that the mesh shape reads in place.
    std::vector<int> meshTriangles;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    /// Its own simulation object: for static colliders, triggers and meshes. Parts of a body have none.
    std::unique_ptr<btCollisionObject> own;
    // The body this collider belongs to, or nullptr for a free one. The records live behind
    // unique_ptr, so this pointer stays good while the vector of bodies grows; removing a body
    // clears it in the colliders that point there.
    BodyNative* body = nullptr;
    int child = -1;                                    ///< Index among the body's parts.
    btTransform relative = btTransform::getIdentity(); ///< Pose in the body transform's frame, scale applied.
    Vector3 scale = Vector3::One();
    // The transform's world version at the last sync. Sync skips a queued collider whose version,
    // shape flag and layer all still match, so a write that was already handled costs one
    // comparison.
    uint64_t version = 0;
    int layer = 0;
    bool inWorld = false;
    bool shapeDirty = true;
    bool queued = false; ///< In the list of colliders that the next sync looks at.
};

/// What the simulation keeps of one active rigidbody.
struct BodyNative {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<ColliderNative*> parts;
    std::vector<ColliderNative*> followers;             ///< Triggers and meshes that ride along with their own objects.
    // Bullet places a body by its centre of mass, so its pose is the transform's pose times this,
    // and the way back multiplies by the inverse. With a part centred 1 unit above a transform at
    // (0, 5, 0), the Bullet body sits at (0, 6, 0), and the inverse gives back (0, 5, 0).
    btTransform principal = btTransform::getIdentity(); ///< Centre-of-mass frame in the transform's frame.
    btVector3 inertia{1, 1, 1};                         ///< Principal moments for a mass of 1.
    btTransform previous = btTransform::getIdentity();  ///< Pose before the step, for sweeps.
    btVector3 velocityBefore{0, 0, 0}; ///< Velocities before the solver, which impacts are measured with.
    btVector3 spinBefore{0, 0, 0};
    // Targets left by MoveTo until the next step takes them. BeforeStep applies and clears them; a
    // second MoveTo before that step replaces the first.
    std::optional<btVector3> movePosition;
    std::optional<btQuaternion> moveRotation;
    uint64_t version = 0;
    bool shapeDirty = true;
    bool inWorld = false;
};

} // namespace detail

using detail::BodyNative;
using detail::ColliderNative;

namespace {

// The user index of a Bullet object says which type its user pointer has: a ColliderNative or a
// BodyNative. Both must be set together, since OwnerCollider and OwnerBody cast on the strength of
// the index alone.
constexpr int OwnObject = 0;
constexpr int BodyObject = 1;
constexpr float ContactTolerance = 0.005f; ///< Units apart at which a contact still counts as touching.
constexpr float EdgeSnapCosine = 0.7f;     ///< Contacts within about 45° of a box face take its normal.
constexpr float FaceTolerance = 0.01f;     ///< Units off a face plane at which a point is still on it.
constexpr float MinimumExtent = 1e-6f;     ///< Below this a shape has collapsed and takes no part.

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return Quaternion{q.x(), q.y(), q.z(), q.w()}.Normalized(); }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

/// The collider's own frame in the world: its transform's pose moved by the scaled centre.
btTransform ShapePose(const ColliderNative& n, Vector3 position, Quaternion rotation) {
    Vector3 offset = rotation * Vector3::Scale(n.shapeOf.center, n.collider->GetTransform().LossyScale());
    return btTransform(ToBt(rotation), ToBt(position + offset));
}

btTransform ShapePose(const ColliderNative& n) {
    const Transform& t = n.collider->GetTransform();
    return ShapePose(n, t.Position(), t.Rotation());
}

// Weighs the parts of a body against each other when its mass is shared out; 4.18879 is 4π/3. A
// capsule of height 2 and radius 0.5 at scale 1 has a cylinder of length 1, so it gives 0.785 +
// 0.524 = 1.309. Kinds without a formula here, such as convex meshes, count as 1.
float Volume(const ColliderShape& shapeOf, Vector3 scale) {
    Vector3 s = Abs(scale);
    float maxScale = std::max({s.x, s.y, s.z});
    switch (shapeOf.kind) {
    case ColliderShape::Kind::Box: return std::fabs(shapeOf.size.x * shapeOf.size.y * shapeOf.size.z) * s.x * s.y * s.z;
    case ColliderShape::Kind::Sphere: return 4.18879f * std::pow(shapeOf.radius * maxScale, 3.0f);
    case ColliderShape::Kind::Capsule: {
        float r = shapeOf.radius * maxScale;
        float length = std::max(shapeOf.height * s[shapeOf.direction] - 2 * r, 0.0f);
        return 3.14159265f * r * r * length + 4.18879f * r * r * r;
    }
    default: return 1.0f;
    }
}

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    float bounceThreshold = 2.0f;
    // One row a layer, in which bit b tells whether the row's layer collides with layer b. The
    // matrix is kept symmetric by IgnoreLayerCollision, so the filter needs to read only one of
    // the two entries of a pair.
    std::array<uint32_t, 32> layerCollisions;

    Settings() { layerCollisions.fill(0xFFFFFFFFu); }
};

/// The owner of a simulation object: one collider, or one body with its parts.
ColliderNative* OwnerCollider(const btCollisionObject* object) {
    return object->getUserIndex() == OwnObject ? static_cast<ColliderNative*>(object->getUserPointer()) : nullptr;
}
BodyNative* OwnerBody(const btCollisionObject* object) {
    return object->getUserIndex() == BodyObject ? static_cast<BodyNative*>(object->getUserPointer()) : nullptr;
}

/// The collider behind a simulation object and, for a body, the index of its part.
ColliderNative* PartOf(const btCollisionObject* object, int index) {
    if (ColliderNative* own = OwnerCollider(object)) return own;
    BodyNative* body = OwnerBody(object);
    if (!body || body->parts.empty()) return nullptr;
    // A body with a single part uses that part's shape directly, without a compound, so Bullet has
    // no child index to give and whatever index arrives is ignored. With several parts the index
    // is the child's place in the compound, which equals its place in parts.
    if (body->parts.size() == 1) return body->parts[0];
    if (index < 0 || index >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<size_t>(index)];
}

bool IsDynamic(const BodyNative* body) { return body && !body->rigidbody->IsKinematic(); }

/// Which pairs of simulation objects are worth testing: layers that collide, and a body on at least one side (a
/// moving one, unless a trigger is involved). A body never meets its own colliders.
struct PairFilter final : btOverlapFilterCallback {
    const Settings* settings = nullptr;

    // Bullet asks this when two boxes first meet, not at every step. A change of layer, role or
    // matrix therefore reaches existing pairs only when the object is taken out of the broadphase
    // and put back.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return Pairs(a, b);
    }

    bool Pairs(const btCollisionObject* a, const btCollisionObject* b) const {
        // A trigger or mesh that rides on a body has an object of its own, so the body is looked
        // up through its collider as well. Without that, a body would collide with its own
        // followers.
        BodyNative* bodyA = OwnerBody(a) ? OwnerBody(a) : (OwnerCollider(a) ? OwnerCollider(a)->body : nullptr);
        BodyNative* bodyB = OwnerBody(b) ? OwnerBody(b) : (OwnerCollider(b) ? OwnerCollider(b)->body : nullptr);
        if (bodyA && bodyA == bodyB) return false;
        if (!LayersCollide(a, b)) return false;
        bool trigger = IsTrigger(a) || IsTrigger(b);
        // A trigger needs a body on either side, even a kinematic one. Without a trigger at least
        // one side must be dynamic, so two kinematic bodies, or a kinematic body and a static
        // collider, form no pair.
        if (trigger) return bodyA || bodyB;
        return IsDynamic(bodyA) || IsDynamic(bodyB);
    }

    static bool IsTrigger(const btCollisionObject* object) {
        ColliderNative* own = OwnerCollider(object);
        return own && own->collider->IsTrigger();
    }

    static int LayerOf(const btCollisionObject* object) {
        if (ColliderNative* own = OwnerCollider(object)) return own->layer;
        // A body collides by the layer of the rigidbody's object, whatever layers its parts are
        // on; queries, in contrast, look at each part's own layer. The object must belong to a
        // collider or a body, as there is no check for neither.
        return OwnerBody(object)->rigidbody->Object().Layer();
    }

    bool LayersCollide(const btCollisionObject* a, const btCollisionObject* b) const {
        return (settings->layerCollisions[static_cast<size_t>(LayerOf(a))] >> LayerOf(b)) & 1u;
    }
};

/// One pair of colliders that touched in the last step, with what each side will hear.
struct PairState {
    Ref<Collider> a, b;
    bool trigger = false;
    bool touching = false; ///< After the last step.
    bool seen = false;     ///< In this step.
    Collision forA, forB;
};

enum class Phase { Enter, Stay, Exit };

// A callback waiting for delivery, with its own copy of the contact data, so the pair may change
// or vanish meanwhile. The colliders are held by Ref, which lets Deliver notice one that has been
// destroyed since the step.
struct PendingCallback {
    Phase phase = Phase::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    Collision forA, forB;
};

using PairKey = std::pair<uint64_t, uint64_t>;

// Puts the slot in the high 32 bits and the generation in the low ones: slot 3, generation 2 gives
// 0x0000000300000002. The generation keeps a new collider in a reused slot from being taken for
// the old one, and the order of the keys fixes the order of the callbacks.
uint64_t KeyOf(const Collider& c) { return (uint64_t(c.Handle().slot) << 32) | c.Handle().generation; }

// The whole simulation of one run. The order of the Bullet members matters: the dispatcher takes
// the configuration, and the world takes all four members declared before it, so they must be
// built before their users and destroyed after them.
struct SceneState {
    Settings settings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderNative>> colliders;
    /// Colliders whose transform, layer or body may have changed since the last sync: the only ones it looks at,
    /// so that a collider that stays put costs nothing per step.
    std::vector<ColliderNative*> changed;
    std::vector<std::unique_ptr<BodyNative>> bodies;
    std::vector<WheelCollider*> wheels;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;

    std::map<PairKey, PairState> pairs;
    // Slots are reused from step to step so that their contact vectors keep their capacity. Only
    // the first pendingCount entries are live; what lies beyond them is left over from earlier
    // steps.
    std::vector<PendingCallback> pending;
    size_t pendingCount = 0;
    std::vector<ObjectHandle> receivers;

    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};

    /// Colliders' own objects, which the broadphase knows but the world's list does not.
    int enlisted = 0;

    SceneState();
    ~SceneState();
    /// Makes a collider's own object known to the broadphase alone. The world walks its list of objects several times
    /// a step (bounds, islands, activation, kinematic state); what stands still or is placed by the engine stays
    /// out of it, so that a level's static colliders cost nothing per step.
    void Enlist(btCollisionObject& object);
    void Dismiss(btCollisionObject& object);
    /// Wakes the bodies whose boxes meet the object's: what rested on a static that moves or goes has to fall.
    void WakeAround(const btCollisionObject& object);
};

RunLocal<SceneState> scene;

void Step();
void Deliver();
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1);
void TransformChanged(Transform& transform);

SceneState::SceneState() {
    // The filter reads the live settings through this pointer, so a change to the layer matrix
    // needs no copy here. It has to be in place before the first object enters the broadphase.
    filter.settings = &settings;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(settings.gravity));
    // Static objects are moved only by the engine, which updates their boxes itself: a static collider costs
    // nothing per step.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = settings.solverIterations;
    world.getSolverInfo().m_restitutionVelocityThreshold = settings.bounceThreshold;
    gContactAddedCallback = &ContactAdded;
    Transform::SetTrackerHandler(&TransformChanged);
    World::AddStageHook(Stage::Simulate, [] { Step(); });
    World::AddStageHook(Stage::AfterSimulate, [] { Deliver(); });
}

void SceneState::Enlist(btCollisionObject& object) {
    btVector3 lo, hi;
    // Both masks are AllFilter because the real choice is PairFilter's. The proxy's client object
    // is the collision object itself, which the filter, the waker and the queries cast back.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    object.setBroadphaseHandle(broadphase.createProxy(lo, hi, object.getCollisionShape()->getShapeType(), &object,
                                                      btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter,
                                                      &dispatcher));
    ++enlisted;
}

void SceneState::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            BodyNative* b = OwnerBody(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            // Kinematic bodies are passed over, as they do not fall. The callback returns true so
            // that the search goes on to further boxes instead of ending at the first body.
            if (b && !b->rigidbody->IsKinematic()) b->body->activate(true);
            return true;
        }
    };
    // The box tested is the one the broadphase last stored, not one computed from the current
    // pose. A caller that moves an object therefore wakes around it once before the move and once
    // after the box is updated.
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    Waker waker;
    broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void SceneState::Dismiss(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    // The pairs go first, which releases their cached contacts while the proxy still exists.
    // Clearing the handle at the end makes a second Dismiss a no-op, so the enlisted count drops
    // once an object.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    broadphase.destroyProxy(proxy, &dispatcher);
    object.setBroadphaseHandle(nullptr);
    --enlisted;
}

// The objects must leave before the members are destroyed: the native records are declared after
// the world and so die before it, and the world and broadphase would be left with pointers to
// freed objects.
SceneState::~SceneState() {
    for (auto& n : colliders)
        if (n->own && n->inWorld) Dismiss(*n->own);
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
}

SceneState& S() { return scene.Get(); }

// The flag keeps a collider from being listed twice, however many writes its transform gets
// between two syncs. The list holds raw pointers, so removing a collider has to erase its entry.
void Queue(ColliderNative& n) {
    if (n.queued) return;
    n.queued = true;
    S().changed.push_back(&n);
}

// Called for tracked transforms. It only notes which colliders to look at; the work waits for the
// next sync, so ten writes in a row cost one update. Bodies are not queued, since Sync compares
// the versions of all of them.
void TransformChanged(Transform& transform) {
    for (const auto& component : transform.Object().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && PhysicsWorld::NativeOf(*collider))
            Queue(*PhysicsWorld::NativeOf(*collider));
}

// Shapes

std::unique_ptr<btCollisionShape> BuildShape(ColliderNative& n, Vector3 scale, bool forceConvex) {
    // Returns nullptr for a shape without extent; such a collider stays registered but has no
    // object and is no part of a body. Mesh shapes also fill buffers in n that must live as long
    // as the shape, because Bullet reads them in place.
    const ColliderShape& shapeOf = n.shapeOf;
    Vector3 s = Abs(scale);
    float maxScale = std::max({s.x, s.y, s.z});
    switch (shapeOf.kind) {
    case ColliderShape::Kind::None: return nullptr;
    case ColliderShape::Kind::Box: {
        Vector3 half = Abs(Vector3::Scale(shapeOf.size, s)) * 0.5f;
        float smallest = std::min({half.x, half.y, half.z});
        // Only a box whose largest half extent is below the minimum has collapsed. One that is
        // flat along one or two axes is kept, such as a floor of size (10, 0, 10).
        if (std::max({half.x, half.y, half.z}) < MinimumExtent) return nullptr;
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin lies inside the box, so its outer faces are exact; a flat box needs a smaller one.
        box->setMargin(std::min(box->getMargin(), std::max(smallest, 0.0f)));
        return box;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot be squashed, so it takes the largest of the three scales: radius 0.5 at
        // scale (1, 3, 2) becomes 1.5.
        float r = std::fabs(shapeOf.radius) * maxScale;
        if (r < MinimumExtent) return nullptr;
        return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(shapeOf.direction, 0, 2);
        // The radius takes the larger scale of the two axes across the capsule, and Bullet wants
        // the length between the cap centres. Height 2 and radius 0.5 along y at scale (1, 2, 3)
        // give a radius of 1.5 and a length of 2·2 − 3 = 1. When the caps use up the whole height,
        // the length is 0 and a ball remains.
        float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        float r = std::fabs(shapeOf.radius) * across;
        if (r < MinimumExtent) return nullptr;
        float length = std::max(std::fabs(shapeOf.height) * s[axis] - 2 * r, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
        return std::make_unique<btCapsuleShape>(r, length);
    }
    case ColliderShape::Kind::Mesh:
    case ColliderShape::Kind::ConvexMesh: {
        if (!shapeOf.vertices || shapeOf.vertices->empty() || maxScale < MinimumExtent) return nullptr;
        // A concave mesh shape serves only objects that Bullet does not move by forces, so a mesh
        // built for a collider with a body becomes the convex hull of its vertices.
        bool convex = forceConvex || shapeOf.kind == ColliderShape::Kind::ConvexMesh;
        if (convex) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The signed scale goes into the points, so a mirrored mesh stays mirrored. The bounds
            // are not recalculated at each point but once after the last one.
            for (Vector3 v : *shapeOf.vertices)
                hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
            hull->recalcLocalAabb();
            hull->setMargin(0);
            return hull;
        }
        if (!shapeOf.triangles || shapeOf.triangles->size() < 3) return nullptr;
        n.meshVertices = *shapeOf.vertices;
        // Indices past the last whole triangle are dropped: 10 indices leave 9, which make 3
        // triangles.
        n.meshTriangles.assign(shapeOf.triangles->begin(), shapeOf.triangles->end() - shapeOf.triangles->size() % 3);
        // An index outside the vertices is pointed at vertex 0, so that Bullet never reads beyond
        // the buffer. The triangle keeps its place, and with it the numbering of the triangles
        // reported in hits.
        for (int& index : n.meshTriangles)
            if (index < 0 || index >= static_cast<int>(n.meshVertices.size())) index = 0;
        // Bullet keeps the two pointers and strides and copies nothing, so the vectors must not be
        // resized or freed while the shape is in use. The cast relies on Vector3 beginning with
        // three values of btScalar's type.
        n.meshData = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(n.meshTriangles.size() / 3), n.meshTriangles.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(n.meshVertices.size()), reinterpret_cast<btScalar*>(n.meshVertices.data()),
            static_cast<int>(sizeof(Vector3)));
        auto mesh = std::make_unique<btBvhTriangleMeshShape>(n.meshData.get(), true);
        mesh->setLocalScaling(ToBt(scale));
        mesh->setMargin(0);
        // Contacts on the shared edges of neighbouring triangles take the faces' normals, so nothing bumps there.
        n.edgeInfo = std::make_unique<btTriangleInfoMap>();
        // This measures the angles between neighbouring triangles with the mesh's scaling applied,
        // so it has to follow setLocalScaling. The shape keeps a pointer to the map, which is why
        // the record owns it.
        btGenerateInternalEdgeInfo(mesh.get(), n.edgeInfo.get());
        return mesh;
    }
    }
    return nullptr;
}

// Simulation objects

void RemoveOwn(ColliderNative& n) {
    // Only a free collider wakes its surroundings, as others may rest on it. It must happen before
    // Dismiss, which takes away the proxy whose box the search uses.
    if (n.own && n.inWorld && !n.body) S().WakeAround(*n.own);
    if (n.own && n.inWorld) S().Dismiss(*n.own);
    n.inWorld = false;
}

void RemoveBodyFromWorld(BodyNative& b) {
    if (b.inWorld) S().world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void AddBodyToWorld(BodyNative& b) {
    if (!b.inWorld) S().world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

/// Places a collider's own object where its transform is, and tells the broadphase.
void PlaceOwn(ColliderNative& n) {
    if (!n.own) return;
    // Whatever rested at the old place must fall and whatever is met at the new one must react, so
    // the neighbours are woken on both sides of the move. An object not yet in the broadphase has
    // no box to search with, and one that rides on a body skips the waking.
    bool wakes = n.inWorld && !n.body;
    if (wakes) S().WakeAround(*n.own);
    btTransform pose = ShapePose(n);
    n.own->setWorldTransform(pose);
    n.own->setInterpolationWorldTransform(pose);
    if (n.inWorld) S().world.updateSingleAabb(n.own.get());
    if (wakes) S().WakeAround(*n.own);
}

/// Makes the own object match the collider's role: present when it has a shape and is not a body's part.
void UpdateOwn(ColliderNative& n) {
    // Triggers stay separate because the flag for no contact response holds for a whole Bullet
    // object, not for one child of a compound. Mesh colliders on a body also keep an object of
    // their own, which follows the body as a kinematic one.
    bool isPart = n.body && !n.collider->IsTrigger() && n.shapeOf.kind != ColliderShape::Kind::Mesh;
    bool wantsOwn = n.shape && !isPart;
    // The object always leaves the broadphase first, even when it is about to return. Entering
    // again is what makes its pairs form anew with the current layer, flags and shape.
    RemoveOwn(n);
    if (!wantsOwn) {
        n.own.reset();
        return;
    }
    if (!n.own) n.own = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *n.own;
    object.setCollisionShape(n.shape.get());
    object.setUserIndex(OwnObject);
    object.setUserPointer(&n);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= n.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (n.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // A static object sleeps for good: the simulation neither moves nor re-measures it, so it costs nothing per step.
    // Those that ride on a body stay awake.
    object.forceActivationState(n.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicMaterial* material = n.collider->GetMaterial();
    object.setFriction(material ? material->friction : 0.6f);
    object.setRestitution(material ? material->bounciness : 0.0f);
    // The layer is stored before Enlist, because creating the proxy may at once ask the filter
    // about pairs, and the filter reads this copy. Sync compares the copy with the object's layer
    // to notice a change.
    n.layer = n.collider->Object().Layer();
    // At this point inWorld is still false, so only the pose is set. Enlist then computes the
    // first box from that pose.
    PlaceOwn(n);
    S().Enlist(object);
    n.inWorld = true;
    // Enlist gives the proxy the shape's bare box; this call replaces it with Bullet's usual one,
    // widened by the contact threshold, so that pairs form slightly before the shapes touch.
    S().world.updateSingleAabb(&object);
}

void ApplyBodySettings(BodyNative& b);

/// Counts a collider among its body's parts, or among the followers that ride along with own objects.
void AddMember(BodyNative& b, ColliderNative& n) {
    // The test relies on UpdateOwn having settled the collider's role: an own object makes it a
    // follower, a shape alone makes it a part, and neither leaves it out of the body. Gathering
    // therefore comes after the colliders are synced.
    if (n.own)
        b.followers.push_back(&n);
    else if (n.shape)
        b.parts.push_back(&n);
}

/// Rebuilds the shape and mass of a body from its gathered members, keeping its world pose.
void RebuildGatheredBody(BodyNative& b) {
    SceneState& s = S();
    RemoveBodyFromWorld(b);
    btTransform transformPose = PoseOf(b.rigidbody->GetTransform());
    btTransform inverseTransform = transformPose.inverse();
    for (size_t i = 0; i < b.parts.size(); ++i) {
        // The child index and the pose in the transform's frame are noted here. SyncCollider later
        // compares against this pose to tell a part that moved on the body from one that was
        // carried along with it.
        b.parts[i]->child = static_cast<int>(i);
        b.parts[i]->relative = inverseTransform * ShapePose(*b.parts[i]);
    }
    const float mass = 1.0f; // moments scale with the body's mass when it is applied
    b.compound.reset();
    // A body without parts gets the empty shape, an identity centre-of-mass frame and unit
    // moments, so it can still be moved and pushed while it touches nothing.
    if (b.parts.empty()) {
        b.principal.setIdentity();
        b.inertia = btVector3(1, 1, 1);
        b.body->setCollisionShape(&b.emptyShape);
    } else if (b.parts.size() == 1) {
        // With one part the body's frame is simply the part's frame, so no compound is needed. The
        // offset of the part lives in principal, and the shape sits at the body's origin.
        ColliderNative& part = *b.parts[0];
        b.principal = part.relative;
        part.shape->calculateLocalInertia(mass, b.inertia);
        b.body->setCollisionShape(part.shape.get());
    } else {
        // A first, temporary compound in the transform's frame serves only to find the centre of
        // mass and the principal axes. The lasting one is built afterwards around that centre,
        // since Bullet takes a body's origin for its centre of mass.
        btCompoundShape gathered(false, static_cast<int>(b.parts.size()));
        std::vector<btScalar> masses;
        float volume = 0;
        for (ColliderNative* part : b.parts) {
            gathered.addChildShape(part->relative, part->shape.get());
            masses.push_back(Volume(part->shapeOf, part->scale));
            volume += masses.back();
        }
        // Turns volumes into shares of the unit mass: volumes 3 and 1 become 0.75 and 0.25. When
        // the total is not above 0, the parts share equally, which avoids a division by zero.
        for (btScalar& m : masses)
            m = volume > 0 ? m / volume * mass : mass / static_cast<float>(masses.size());
        gathered.calculatePrincipalAxisTransform(masses.data(), b.principal, b.inertia);
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        btTransform inversePrincipal = b.principal.inverse();
        // Children are added in the order of parts, so child i is parts[i]. PartOf depends on this
        // to get from a contact's index to its collider.
        for (ColliderNative* part : b.parts)
            b.compound->addChildShape(inversePrincipal * part->relative, part->shape.get());
        b.body->setCollisionShape(b.compound.get());
    }
    btTransform pose = transformPose * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setCenterOfMassTransform(pose);
    b.shapeDirty = false;
    // Noting the version marks the current pose as taken over; otherwise the next Sync would see a
    // difference and teleport the body for nothing.
    b.version = b.rigidbody->GetTransform().WorldVersion();
    ApplyBodySettings(b);
    AddBodyToWorld(b);
    s.world.updateSingleAabb(b.body.get());
}

/// Gathers the body's parts and followers again, then rebuilds it.
void RebuildBody(BodyNative& b) {
    b.parts.clear();
    b.followers.clear();
    // Goes through all registered colliders for a single body, which suits a lone change. Sync
    // gathers for several bodies in one pass and calls RebuildGatheredBody directly.
    for (auto& n : S().colliders)
        if (n->body == &b) AddMember(b, *n);
    RebuildGatheredBody(b);
}

void ApplyBodySettings(BodyNative& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    bool kinematic = rb.IsKinematic();
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Without this flag Bullet would give the body the world's gravity whenever it is added or the
    // world's gravity is set, overriding the choice made for UseGravity below.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Energy a unit of mass, ½v², becomes the speed below which the body may sleep.
    float sleepSpeed = std::sqrt(2 * rb.SleepThreshold());
    bool sleeps = sleepSpeed > 0;
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The stored moments are for a mass of 1 and grow in proportion to it, so a changed mass
        // needs no new shape. The lower limit keeps a mass of 0 from turning the body static,
        // which is how Bullet reads a zero mass.
        body.setMassProps(std::max(rb.Mass(), 1e-7f), b.inertia * std::max(rb.Mass(), 1e-7f));
        // forceActivationState is needed here because the plain setter does not leave
        // DISABLE_DEACTIVATION, the state of a body that was kinematic or never slept.
        body.forceActivationState(sleeps ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body.activate(true);
    }
    body.updateInertiaTensor();
    bool gravity = rb.UseGravity() && !kinematic;
    body.setGravity(gravity ? ToBt(S().settings.gravity) : btVector3(0, 0, 0));
    // Bullet's own damping stays off because BeforeStep applies drag itself; otherwise speed would
    // be lost twice.
    body.setDamping(0, 0);
    body.setSleepingThresholds(sleepSpeed, sleepSpeed);
    AxisLock c = rb.AxisLocks();
    // A factor of 0 cancels whatever the solver or a force adds along that world axis, and 1 lets
    // it through. Position locks act on the linear factor and rotation locks on the angular one.
    auto free = [&](AxisLock flag) { return HasLock(c, flag) ? 0.0f : 1.0f; };
    body.setLinearFactor({free(AxisLock::PositionX), free(AxisLock::PositionY), free(AxisLock::PositionZ)});
    body.setAngularFactor({free(AxisLock::RotationX), free(AxisLock::RotationY), free(AxisLock::RotationZ)});
    if (rb.GetCollisionDetectionMode() != CollisionDetectionMode::Discrete && !b.parts.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        // The thinnest side of the box around the shape sets the limits. For a side of 1 unit, a
        // step that moves more than 0.5 is swept, with a ball of radius 0.4. The floor of 0.001
        // keeps flat shapes from giving 0, since a threshold of 0 turns the sweep off.
        float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 1e-3f);
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
    }
    // The followers' own objects depend on the body, so they are set up again with it. This takes
    // them out of the broadphase and puts them back at their current poses.
    for (ColliderNative* follower : b.followers)
        UpdateOwn(*follower);
}

/// The nearest active body on the collider's object or above it.
BodyNative* FindBody(const Collider& collider) {
    for (const SceneObject* o = &collider.Object(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            // A rigidbody without a native record is not registered and is passed over, so the
            // search goes on upward to the next one that is.
            if (rb && PhysicsWorld::NativeOf(*rb)) return PhysicsWorld::NativeOf(*rb);
        }
    }
    return nullptr;
}

void DropPairsOf(const Collider& collider) {
    SceneState& s = S();
    // Pairs with a dead reference on either side go as well. A dropped pair is forgotten without
    // an exit callback.
    std::erase_if(s.pairs, [&](const auto& entry) {
        const PairState& p = entry.second;
        return p.a.Get() == &collider || p.b.Get() == &collider || !p.a || !p.b;
    });
}

/// Brings one collider up to date with its transform: body, scale, shape and pose.
void SyncCollider(ColliderNative& n) {
    Collider& c = *n.collider;
    const Transform& t = c.GetTransform();
    BodyNative* body = FindBody(c);
    Vector3 scale = t.LossyScale();
    // Compares squared lengths, so a change of scale below about 1e-6 is taken for rounding and
    // does not rebuild the shape.
    bool rescaled = (scale - n.scale).SqrMagnitude() > 1e-12f;
    bool roleChanged = body != n.body;
    int layer = c.Object().Layer();
    if (n.shapeDirty || rescaled) {
        n.scale = scale;
        n.shapeOf = c.Shape();
        bool forceConvex = body != nullptr;
        n.meshData.reset();
        n.edgeInfo.reset();
        // A body may still hold the old shape until it is rebuilt at the end of the sync.
        if (n.shape) S().retiredShapes.push_back(std::move(n.shape));
        n.shape = BuildShape(n, scale, forceConvex);
        if (n.body) n.body->shapeDirty = true;
        if (body) body->shapeDirty = true;
        n.shapeDirty = false;
        if (n.own) n.own->setCollisionShape(n.shape.get());
        UpdateOwn(n);
        if (n.body && n.body != body) RebuildBody(*n.body);
    }
    if (roleChanged) {
        BodyNative* old = n.body;
        n.body = body;
        if (old) old->shapeDirty = true;
        if (body) body->shapeDirty = true;
        UpdateOwn(n);
        // The old body is rebuilt at once rather than at the end of the sync, after n.body has
        // changed, so the gathering no longer finds this collider among its members.
        if (old) RebuildBody(*old);
    } else if (layer != n.layer && n.own) {
        UpdateOwn(n);
    } else if (n.own) {
        PlaceOwn(n);
    } else if (n.body && !n.body->shapeDirty) {
        // A part has no object to move, so what counts is whether it shifted against its body. If
        // body and part moved together, the relative pose is the same and nothing is rebuilt; a
        // part moved on its own shifts the centre of mass and needs a rebuild.
        btTransform relative = PoseOf(n.body->rigidbody->GetTransform()).inverse() * ShapePose(n);
        if (!(relative.getOrigin() - n.relative.getOrigin()).fuzzyZero() ||
            std::fabs(std::fabs(relative.getRotation().dot(n.relative.getRotation())) - 1) > 1e-6f)
            n.body->shapeDirty = true;
    }
    n.version = t.WorldVersion();
}

/// Moves a body to where its transform now is, keeping its velocity.
void TeleportBody(BodyNative& b) {
    btTransform pose = PoseOf(b.rigidbody->GetTransform()) * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
    if (b.inWorld) S().world.updateSingleAabb(b.body.get());
    b.version = b.rigidbody->GetTransform().WorldVersion();
}

// Brings the simulation level with the scene in a fixed order: first colliders, which may mark
// bodies dirty, then the members of dirty bodies, then the bodies themselves. The old shapes are
// freed last, when no rebuilt body points to them any more.
void Sync() {
    SceneState& s = S();
    // Syncing may queue more: the list is read to its end as it grows.
    for (size_t i = 0; i < s.changed.size(); ++i) {
        ColliderNative& n = *s.changed[i];
        // Cleared before the collider is synced, so that it can be queued again while the list is
        // still being read. The reference is to the record and not to the list's slot, so growth
        // of the list does not disturb it.
        n.queued = false;
        if (n.version != n.transform->WorldVersion() || n.shapeDirty || n.layer != n.collider->Object().Layer())
            SyncCollider(n);
    }
    s.changed.clear();
    // Members of the bodies to rebuild are gathered in one pass, however many bodies there are.
    bool anyDirty = false;
    for (auto& b : s.bodies)
        if (b->shapeDirty) {
            b->parts.clear();
            b->followers.clear();
            anyDirty = true;
        }
    if (anyDirty)
        for (auto& n : s.colliders)
            if (n->body && n->body->shapeDirty) AddMember(*n->body, *n);
    // A dirty body is rebuilt from its transform's current pose, so a separate teleport would be
    // wasted; the other bodies move only if their transform was written since. AfterStep notes the
    // version it writes, which keeps the step's own results from counting as such a write.
    for (auto& b : s.bodies) {
        if (b->shapeDirty)
            RebuildGatheredBody(*b);
        else if (b->version != b->rigidbody->GetTransform().WorldVersion())
            TeleportBody(*b);
    }
    s.retiredShapes.clear();
}

// Materials and seams

float FrictionOf(const Collider* c) {
    // No collider or no material falls back to 0.6, the default friction of PhysicMaterial, so a
    // collider without a material behaves like one with a fresh material.
    const PhysicMaterial* m = c ? c->GetMaterial() : nullptr;
    return m ? m->friction : 0.6f;
}

MaterialCombine FrictionCombineOf(const Collider* c) {
    const PhysicMaterial* m = c ? c->GetMaterial() : nullptr;
    return m ? m->frictionCombine : MaterialCombine::Average;
}

float BouncinessOf(const Collider* c) {
    const PhysicMaterial* m = c ? c->GetMaterial() : nullptr;
    return m ? m->bounciness : 0.0f;
}

MaterialCombine BounceCombineOf(const Collider* c) {
    const PhysicMaterial* m = c ? c->GetMaterial() : nullptr;
    return m ? m->bounceCombine : MaterialCombine::Average;
}

/// A contact near the edge of a static box takes the normal of the face it lies on, when that is close to its own:
/// a body that slides from one block onto the next, flush one, then meets no edge.
void SnapToBoxFace(btManifoldPoint& point, const btCollisionObjectWrapper* boxWrap, bool boxIsB) {
    const btCollisionShape* shape = boxWrap->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    if (!boxWrap->getCollisionObject()->isStaticOrKinematicObject()) return;
    const auto* box = static_cast<const btBoxShape*>(shape);
    const btTransform& pose = boxWrap->getWorldTransform();
    // The normal points from B toward A; seen from the box it points outward.
    btVector3 outward = boxIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    btVector3 local = pose.getBasis().transpose() * outward;
    // The candidate face is the one along the normal's largest local component. Near a corner that
    // component may be as small as 0.577, which is below EdgeSnapCosine, so such a normal keeps
    // its direction.
    int axis = local.absolute().maxAxis();
    btVector3 faceLocal(0, 0, 0);
    faceLocal[axis] = local[axis] > 0 ? 1.0f : -1.0f;
    btVector3 face = pose.getBasis() * faceLocal;
    float cosine = face.dot(outward);
    // Normals too far from the face are real edge hits and stay as they are; those already on it
    // need no work.
    if (cosine < EdgeSnapCosine || cosine > 1.0f - 1e-6f) return;
    btVector3 onBox = boxIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    btVector3 onBoxLocal = pose.invXform(onBox);
    // The contact must lie in the plane of the chosen face. Without this test, a point on a
    // different side of the box could be given this face's normal.
    float half = box->getHalfExtentsWithMargin()[axis];
    if (std::fabs(std::fabs(onBoxLocal[axis]) - half) > FaceTolerance) return;
    // The distance is projected on the new normal: a normal tilted by 30° has cosine 0.866, so a
    // depth of −0.02 becomes about −0.0173. The point on the box stays and the one on the other
    // body is recomputed, so that the two still differ by normal times distance.
    float depth = point.m_distance1 * cosine;
    point.m_normalWorldOnB = boxIsB ? face : -face;
    point.m_distance1 = depth;
    if (boxIsB)
        point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * depth;
    else
        point.m_positionWorldOnB = point.m_positionWorldOnA - point.m_normalWorldOnB * depth;
}

// Bullet calls this for a new contact point when an object has the custom material flag, which
// bodies and own objects here both set. The result stays on the point for the solver, so a
// material changed later affects only contacts made afterwards.
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1) {
    ColliderNative* a = PartOf(wrap0->getCollisionObject(), index0);
    ColliderNative* b = PartOf(wrap1->getCollisionObject(), index1);
    const Collider* ca = a ? a->collider : nullptr;
    const Collider* cb = b ? b->collider : nullptr;
    point.m_combinedFriction =
        PhysicMaterial::Combine(FrictionOf(ca), FrictionCombineOf(ca), FrictionOf(cb), FrictionCombineOf(cb));
    point.m_combinedRestitution =
        PhysicMaterial::Combine(BouncinessOf(ca), BounceCombineOf(ca), BouncinessOf(cb), BounceCombineOf(cb));
    // The wrapper's shape is the single triangle under test, not the whole mesh. The mesh side is
    // passed first, with the triangle's index, so that Bullet can look up its edges in the map.
    if (b && b->edgeInfo && wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, wrap1, wrap0, 0, index1);
    else if (a && a->edgeInfo && wrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, wrap0, wrap1, 0, index0);
    SnapToBoxFace(point, wrap1, true);
    SnapToBoxFace(point, wrap0, false);
    return true;
}

// Stepping

void ClampSpin(BodyNative& b) {
    btVector3 w = b.body->getAngularVelocity();
    float limit = b.rigidbody->MaxAngularVelocity();
    float length = w.length();
    // Scales the whole vector, so the axis of the spin is kept: a spin of 14 with a limit of 7 is
    // halved.
    if (length > limit && length > 0) b.body->setAngularVelocity(w * (limit / length));
}

void BeforeStep(BodyNative& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.movePosition || b.moveRotation) {
        // The targets are poses of the transform, while Bullet holds the centre of mass. The pose
        // is taken back to the transform's frame, changed there, and carried forward again;
        // setting the origin directly would put the centre of mass on the target.
        btTransform transformPose = body.getWorldTransform() * b.principal.inverse();
        if (b.movePosition) transformPose.setOrigin(*b.movePosition);
        if (b.moveRotation) transformPose.setRotation(*b.moveRotation);
        btTransform target = transformPose * b.principal;
        body.setWorldTransform(target);
        // A kinematic body keeps where it was, so that the step takes its move as a velocity and pushes.
        if (!b.rigidbody->IsKinematic()) body.setInterpolationWorldTransform(target);
        body.activate(true);
        b.movePosition.reset();
        b.moveRotation.reset();
    }
    b.previous = body.getWorldTransform();
    // Recorded before drag and the solver change them, since impact speeds are reported from these
    // values. After the step a body that hit a wall may already have bounced or stopped.
    b.velocityBefore = body.getLinearVelocity();
    b.spinBefore = body.getAngularVelocity();
    if (b.rigidbody->IsKinematic() || !body.isActive()) return;
    // Drag 2 at a step of 0.02 keeps 0.96 of the speed. The clamp makes strong drag stop the body
    // at most; without it, a product above 1 would reverse the motion.
    float linear = 1.0f - Mathf::Clamp01(b.rigidbody->Drag() * dt);
    float angular = 1.0f - Mathf::Clamp01(b.rigidbody->AngularDrag() * dt);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    ClampSpin(b);
}

/// Writes the body's pose to its transform, and counts the colliders that rode along as up to date.
void AfterStep(BodyNative& b) {
    if (b.rigidbody->IsKinematic() && !b.body->isActive()) return;
    ClampSpin(b);
    Transform& t = b.rigidbody->GetTransform();
    btTransform pose = b.body->getWorldTransform() * b.principal.inverse();
    Vector3 position = FromBt(pose.getOrigin());
    Quaternion rotation = FromBt(pose.getRotation());
    // The transform is written only when the pose really differs, so a resting body does not raise
    // the version of its transform and queue its colliders at every step.
    if ((position - t.Position()).SqrMagnitude() > 0 || Quaternion::Dot(rotation, t.Rotation()) < 1.0f) {
        t.SetPositionAndRotation(position, rotation);
        // Rounding on the way through the transform must not read as a write of the user's.
        b.version = t.WorldVersion();
        // Parts keep their place on the body, so their new versions are simply noted and Sync will
        // skip them. Followers are left out on purpose: their own objects still have to be moved
        // to the new place.
        for (ColliderNative* part : b.parts)
            part->version = part->collider->GetTransform().WorldVersion();
    }
}

// Bullet has one iteration count for the whole world, so the largest wish wins: with a default of
// 6 and one body that asks for 12, everything is solved 12 times. It is read again at every step,
// so changed settings need no notice.
void SetSolverIterations() {
    SceneState& s = S();
    int iterations = s.settings.solverIterations;
    for (auto& b : s.bodies)
        iterations = std::max(iterations, b->rigidbody->SolverIterations());
    s.world.getSolverInfo().m_numIterations = std::max(iterations, 1);
    s.world.getSolverInfo().m_restitutionVelocityThreshold = s.settings.bounceThreshold;
}

/// The pair that the last contact went to: the points of one manifold mostly share it.
struct LastPair {
    ColliderNative* a = nullptr;
    ColliderNative* b = nullptr;
    PairState* pair = nullptr;
    bool swapped = false;
};

void NoteContact(ColliderNative* a, ColliderNative* b, const btManifoldPoint* point, LastPair& last);

/// Finds the triggers that a fast body's parts passed through during the step.
void SweepTriggers(BodyNative& b) {
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        ColliderNative* part = nullptr;
        LastPair last;
        const PairFilter* filter = nullptr;
        const btCollisionObject* self = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Solid objects are ignored here, since Bullet's own continuous detection deals with
            // them. The pair filter still applies, so a trigger on a layer that is ignored, or on
            // the body itself, is not reported.
            return object != self && PairFilter::IsTrigger(object) && filter->Pairs(self, object);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            NoteContact(part, OwnerCollider(result.m_hitCollisionObject), nullptr, last);
            // A fraction of 1 leaves the sweep at full length, so it goes on past this trigger and
            // finds further ones on the way.
            return 1.0f;
        }
    };
    SceneState& s = S();
    for (ColliderNative* part : b.parts) {
        if (!part->shape || !part->shape->isConvex()) continue;
        // With a single part the body's frame is the part's frame, so the part needs no offset of
        // its own.
        btTransform local = b.compound ? b.compound->getChildTransform(part->child) : btTransform::getIdentity();
        btTransform from = b.previous * local;
        btTransform to = b.body->getWorldTransform() * local;
        if ((to.getOrigin() - from.getOrigin()).fuzzyZero()) continue;
        Callback callback;
        callback.part = part;
        callback.filter = &s.filter;
        callback.self = b.body.get();
        s.world.convexSweepTest(static_cast<const btConvexShape*>(part->shape.get()), from, to, callback);
    }
}

PairState& PairFor(ColliderNative* a, ColliderNative* b, bool& swapped) {
    SceneState& s = S();
    uint64_t ka = KeyOf(*a->collider), kb = KeyOf(*b->collider);
    // The collider with the smaller key always becomes side a, so contacts reported in either
    // order meet in the same entry. The caller needs swapped to turn the contact's normal
    // accordingly.
    swapped = kb < ka;
    PairKey key = swapped ? PairKey{kb, ka} : PairKey{ka, kb};
    auto [found, added] = s.pairs.try_emplace(key);
    PairState& pair = found->second;
    if (added) {
        pair.a = swapped ? *b->collider : *a->collider;
        pair.b = swapped ? *a->collider : *b->collider;
    }
    return pair;
}

/// The velocity that the collider's body had at the point before the solver changed it.
Vector3 PointVelocity(const ColliderNative& n, const btVector3& point) {
    if (!n.body) return {};
    const BodyNative& b = *n.body;
    // Linear velocity plus spin crossed with the arm from the centre of mass. With velocity (1, 0,
    // 0), spin (0, 2, 0) and an arm of (0, 0, 1), the point moves at (3, 0, 0). A collider without
    // a body counts as standing still.
    return FromBt(b.velocityBefore + b.spinBefore.cross(point - b.previous.getOrigin()));
}

void AddContact(Collision& collision, ColliderNative& self, ColliderNative& other, const btVector3& point,
                const btVector3& normalTowardSelf, float separation, float impulse) {
    // The first contact fills in what holds for the collision as a whole, so relativeVelocity
    // belongs to that point. Later ones only add to the contacts and to the sum of the impulses.
    if (collision.contacts.empty()) {
        collision.collider = *other.collider;
        collision.thisCollider = *self.collider;
        collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
        collision.relativeVelocity = PointVelocity(other, point) - PointVelocity(self, point);
        collision.impulse = {};
    }
    collision.contacts.push_back(
        {FromBt(point), FromBt(normalTowardSelf), separation, *self.collider, *other.collider});
    collision.impulse += FromBt(normalTowardSelf) * impulse;
}

void NoteContact(ColliderNative* a, ColliderNative* b, const btManifoldPoint* point, LastPair& last) {
    if (!a || !b || a == b) return;
    bool trigger = a->collider->IsTrigger() || b->collider->IsTrigger();
    // Looks up the pair only when the colliders change from one point to the next. The kept
    // pointer survives new pairs because inserting into a std::map does not move its entries.
    if (last.a != a || last.b != b) {
        bool swappedPair = false;
        PairState& found = PairFor(a, b, swappedPair);
        last = {a, b, &found, swappedPair};
    }
    bool swapped = last.swapped;
    PairState& pair = *last.pair;
    // The first mention in a step clears the contacts of the step before; clearing here rather
    // than after queueing keeps the capacity of the vectors. QueueCallbacks resets seen for the
    // next step.
    if (!pair.seen) {
        pair.forA.contacts.clear();
        pair.forB.contacts.clear();
    }
    pair.seen = true;
    pair.trigger = trigger;
    // For triggers only the fact of touching counts, so no contact data is kept. A sweep passes no
    // point at all.
    if (trigger || !point) return;
    ColliderNative* first = swapped ? b : a;
    ColliderNative* second = swapped ? a : b;
    // The manifold's normal points from body 1 toward body 0, and a is body 0's.
    btVector3 towardFirst = swapped ? -point->m_normalWorldOnB : point->m_normalWorldOnB;
    btVector3 at = (point->m_positionWorldOnA + point->m_positionWorldOnB) * 0.5f;
    float impulse = point->m_appliedImpulse;
    AddContact(pair.forA, *first, *second, at, towardFirst, point->getDistance(), impulse);
    AddContact(pair.forB, *second, *first, at, -towardFirst, point->getDistance(), impulse);
}

void GatherContacts() {
    SceneState& s = S();
    int manifolds = s.dispatcher.getNumManifolds();
    LastPair last;
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = s.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet keeps points whose surfaces have already drifted a little apart. Those beyond
            // the tolerance do not count as touching, so they do not hold a pair in its stay
            // phase.
            if (point.getDistance() > ContactTolerance) continue;
            NoteContact(PartOf(body0, point.m_index0), PartOf(body1, point.m_index1), &point, last);
        }
    }
    // Triggers that a fast body merely passed through have no contact at the end of the step, so
    // they are looked for separately. One found both ways lands in the same pair and is still
    // queued once.
    for (auto& b : s.bodies)
        if (b->rigidbody->GetCollisionDetectionMode() != CollisionDetectionMode::Discrete &&
            !b->rigidbody->IsKinematic())
            SweepTriggers(*b);
}

PendingCallback& NextPending() {
    SceneState& s = S();
    if (s.pendingCount == s.pending.size()) s.pending.emplace_back();
    // The reference holds only until the next call, which may grow the vector and move its
    // entries.
    return s.pending[s.pendingCount++];
}

void Queue(Phase phase, PairState& pair) {
    PendingCallback& callback = NextPending();
    callback.phase = phase;
    callback.trigger = pair.trigger;
    callback.a = pair.a;
    callback.b = pair.b;
    if (pair.trigger) return;
    callback.forA.collider = pair.b;
    callback.forA.thisCollider = pair.a;
    callback.forB.collider = pair.a;
    callback.forB.thisCollider = pair.b;
    if (phase == Phase::Exit) {
        callback.forA.contacts.clear();
        callback.forB.contacts.clear();
        // A pair that ended has no contacts in this step from which to take the bodies, so they
        // are looked up afresh.
        callback.forA.rigidbody = pair.b ? pair.b->AttachedRigidbody() : nullptr;
        callback.forB.rigidbody = pair.a ? pair.a->AttachedRigidbody() : nullptr;
        return;
    }
    // Copies into vectors that keep their capacity from step to step.
    callback.forA.rigidbody = pair.forA.rigidbody;
    callback.forA.relativeVelocity = pair.forA.relativeVelocity;
    callback.forA.impulse = pair.forA.impulse;
    callback.forA.contacts.assign(pair.forA.contacts.begin(), pair.forA.contacts.end());
    callback.forB.rigidbody = pair.forB.rigidbody;
    callback.forB.relativeVelocity = pair.forB.relativeVelocity;
    callback.forB.impulse = pair.forB.impulse;
    callback.forB.contacts.assign(pair.forB.contacts.begin(), pair.forB.contacts.end());
}

/// Turns what touched in this step into enter, stay and exit callbacks, in the order of the pairs.
void QueueCallbacks() {
    SceneState& s = S();
    s.pendingCount = 0;
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        PairState& pair = it->second;
        // A pair whose collider was destroyed disappears without an exit, as one side no longer
        // exists to hear it or to be named.
        if (!pair.a || !pair.b) {
            it = s.pairs.erase(it);
            continue;
        }
        // A pair seen in steps 1 and 2 but not in step 3 gives Enter, Stay and Exit. After the
        // exit it is erased, so a later touch begins with Enter again.
        if (pair.seen) {
            Queue(pair.touching ? Phase::Stay : Phase::Enter, pair);
            pair.touching = true;
            pair.seen = false;
            ++it;
        } else {
            if (pair.touching) Queue(Phase::Exit, pair);
            it = s.pairs.erase(it);
        }
    }
}

// The order matters. Sync takes in the scene's writes before anything moves; wheels run before
// BeforeStep records the velocities; poses reach the transforms before callbacks are queued.
// Contacts are read last, since impulses are known only after solving.
void Step() {
    SceneState& s = S();
    Sync();
    float dt = static_cast<float>(Time::FixedDelta());
    for (WheelCollider* wheel : s.wheels)
        wheel->Simulate(dt);
    for (auto& b : s.bodies)
        BeforeStep(*b, dt);
    SetSolverIterations();
    // With 0 as the maximum of substeps, Bullet makes exactly one step of the given length instead
    // of dividing up time itself.
    s.world.stepSimulation(dt, 0, dt);
    for (auto& b : s.bodies)
        AfterStep(*b);
    GatherContacts();
    QueueCallbacks();
}

// Runs in a stage of its own after the step, so user code never changes the world while Bullet is
// in the middle of it. Callbacks may destroy colliders, hence the checks before each entry.
void Deliver() {
    SceneState& s = S();
    for (size_t i = 0; i < s.pendingCount; ++i) {
        PendingCallback& c = s.pending[i];
        if (!c.a || !c.b) continue;
        if (c.trigger) {
            Ref<Collider> a = c.a, b = c.b;
            auto toA = [&](Component& component) {
                // Checked at every component told, because an earlier one on this side may have
                // destroyed the other collider in its own callback.
                if (!b) return;
                if (c.phase == Phase::Enter) component.OnTriggerEnter(*b);
                if (c.phase == Phase::Stay) component.OnTriggerStay(*b);
                if (c.phase == Phase::Exit) component.OnTriggerExit(*b);
            };
            auto toB = [&](Component& component) {
                if (!a) return;
                if (c.phase == Phase::Enter) component.OnTriggerEnter(*a);
                if (c.phase == Phase::Stay) component.OnTriggerStay(*a);
                if (c.phase == Phase::Exit) component.OnTriggerExit(*a);
            };
            detail::TellSide(a, S().receivers, toA);
            detail::TellSide(b, S().receivers, toB);
            continue;
        }
        // The collision is handed on by reference to the pending slot, not copied, so its contacts
        // last only as long as the callback, as the type promises.
        auto tell = [&](const Collision& collision) {
            return [&](Component& component) {
                if (c.phase == Phase::Enter) component.OnCollisionEnter(collision);
                if (c.phase == Phase::Stay) component.OnCollisionStay(collision);
                if (c.phase == Phase::Exit) component.OnCollisionExit(collision);
            };
        };
        detail::TellSide(c.a, S().receivers, tell(c.forA));
        detail::TellSide(c.b, S().receivers, tell(c.forB));
    }
    s.pendingCount = 0;
}

} // namespace

// Registration

namespace {

/// Has every collider on the object and below it find its body again at the next sync.
void ResyncBelow(const SceneObject& object) {
    // Resetting the version makes Sync's comparison treat these colliders as changed although
    // nothing moved; the new search for a body happens in SyncCollider. The walk covers the whole
    // subtree, since a body serves the colliders below it too.
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && PhysicsWorld::NativeOf(*collider)) {
            PhysicsWorld::NativeOf(*collider)->version = 0;
            Queue(*PhysicsWorld::NativeOf(*collider));
        }
    for (const auto& child : object.Children())
        ResyncBelow(*child);
}

} // namespace

BodyNative* PhysicsWorld::NativeOf(const Rigidbody& body) { return body.native; }
ColliderNative* PhysicsWorld::NativeOf(const Collider& collider) { return collider.native; }

void PhysicsWorld::Add(Collider& collider) {
    SceneState& s = S();
    if (collider.native) return;
    auto n = std::make_unique<ColliderNative>();
    n->collider = &collider;
    n->transform = &collider.GetTransform();
    n->scale = collider.GetTransform().LossyScale();
    // The native pointer is set before syncing because the functions on the way look records up
    // through NativeOf. The collider is synced at once, so a free one has its object in the
    // broadphase when Add returns; a second Add does nothing.
    collider.native = n.get();
    s.colliders.push_back(std::move(n));
    collider.GetTransform().Track();
    SyncCollider(*collider.native);
}

void PhysicsWorld::Remove(Collider& collider) {
    SceneState& s = S();
    ColliderNative* n = collider.native;
    if (!n) return;
    RemoveOwn(*n);
    BodyNative* body = n->body;
    collider.native = nullptr;
    collider.GetTransform().Untrack();
    if (n->queued) std::erase(s.changed, n);
    DropPairsOf(collider);
    auto found = std::find_if(s.colliders.begin(), s.colliders.end(), [&](const auto& c) { return c.get() == n; });
    // The record is taken out of the list first, so that rebuilding the body no longer gathers it,
    // yet it is kept alive in owned until the end: until that rebuild, the Bullet body may still
    // use its shape.
    std::unique_ptr<ColliderNative> owned = std::move(*found);
    s.colliders.erase(found);
    if (body) RebuildBody(*body);
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider.native) return;
    collider.native->shapeDirty = true;
    SyncCollider(*collider.native);
    if (collider.native->body && collider.native->body->shapeDirty) RebuildBody(*collider.native->body);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) {
    if (collider.native) {
        // A changed transform may mean a new parent and so a different body, so the cached answer
        // is used only while the version matches. An unregistered collider searches its parents
        // each time.
        if (collider.native->version != collider.GetTransform().WorldVersion()) Sync();
        return collider.native->body ? collider.native->body->rigidbody : nullptr;
    }
    BodyNative* body = FindBody(collider);
    return body ? body->rigidbody : nullptr;
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    std::vector<WheelCollider*>& wheels = S().wheels;
    if (std::find(wheels.begin(), wheels.end(), &wheel) == wheels.end()) wheels.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) { std::erase(S().wheels, &wheel); }

// The body starts with an empty shape and outside the world. Its record is marked dirty from the
// start, so the next sync gathers its parts, gives it its mass and adds it.
void PhysicsWorld::Add(Rigidbody& rigidbody) {
    SceneState& s = S();
    if (rigidbody.native) return;
    auto b = std::make_unique<BodyNative>();
    b->rigidbody = &rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b->emptyShape, btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(BodyObject);
    b->body->setUserPointer(b.get());
    rigidbody.native = b.get();
    s.bodies.push_back(std::move(b));
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    SceneState& s = S();
    BodyNative* b = rigidbody.native;
    if (!b) return;
    RemoveBodyFromWorld(*b);
    // Cleared before the colliders are queued, so that FindBody passes over this rigidbody. The
    // record itself lives in owned until the function ends, by which time no collider points to
    // it.
    rigidbody.native = nullptr;
    for (auto& n : s.colliders) {
        if (n->body != b) continue;
        n->body = nullptr;
        n->version = 0;
        Queue(*n);
    }
    auto found = std::find_if(s.bodies.begin(), s.bodies.end(), [&](const auto& x) { return x.get() == b; });
    std::unique_ptr<BodyNative> owned = std::move(*found);
    s.bodies.erase(found);
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld::Refresh(Rigidbody& rigidbody) {
    BodyNative* b = PhysicsWorld::NativeOf(rigidbody);
    if (!b) return;
    // Bullet sorts a body as static or moving when it is added and filters pairs when they form,
    // so the new settings are applied while it is out of the world. Shape and pose stay as they
    // are.
    RemoveBodyFromWorld(*b);
    ApplyBodySettings(*b);
    AddBodyToWorld(*b);
}

// Body state

namespace {

/// The body with its shape, mass and pose up to date; a full sync only when something of it is pending.
BodyNative* Fresh(const Rigidbody& rigidbody) {
    BodyNative* b = PhysicsWorld::NativeOf(rigidbody);
    // Guards the accessors below: a read or write right after a transform change must act on the
    // new pose, and a later teleport must not undo it. Returns nullptr for a body that is not
    // registered.
    if (b && (b->shapeDirty || b->version != rigidbody.GetTransform().WorldVersion())) Sync();
    return b;
}

} // namespace

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    return b ? FromBt(b->body->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 value) {
    if (BodyNative* b = Fresh(rigidbody)) {
        b->body->setLinearVelocity(ToBt(value));
        b->body->activate(true);
    }
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    return b ? FromBt(b->body->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rigidbody, Vector3 value) {
    if (BodyNative* b = Fresh(rigidbody)) {
        b->body->setAngularVelocity(ToBt(value));
        ClampSpin(*b);
        b->body->activate(true);
    }
}

Vector3 PhysicsWorld::Position(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Position();
    return FromBt((b->body->getWorldTransform() * b->principal.inverse()).getOrigin());
}

Quaternion PhysicsWorld::Rotation(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Rotation();
    return FromBt((b->body->getWorldTransform() * b->principal.inverse()).getRotation());
}

void PhysicsWorld::SetPose(Rigidbody& rigidbody, Vector3 position, Quaternion rotation) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return;
    // Writes only the Bullet body. Position and Rotation report the new pose at once, but the
    // transform receives it after the next step; a write to the transform before then wins,
    // because Sync teleports the body to it.
    btTransform pose = btTransform(ToBt(rotation.Normalized()), ToBt(position)) * b->principal;
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    b->body->activate(true);
    if (b->inWorld) S().world.updateSingleAabb(b->body.get());
}

void PhysicsWorld::MoveTo(Rigidbody& rigidbody, Vector3 position, Quaternion rotation) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return;
    // Only stores the target. A dynamic body is put there at the start of the next step, while a
    // kinematic one travels there during the step and pushes what is in its way.
    b->movePosition = ToBt(position);
    b->moveRotation = ToBt(rotation.Normalized());
}

Vector3 PhysicsWorld::WorldCenterOfMass(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Position();
    return FromBt(b->body->getCenterOfMassPosition());
}

Vector3 PhysicsWorld::InertiaTensor(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return Vector3::One();
    // Moments are kept for a mass of 1: a moment of 0.4 for a body of mass 5 is reported as 2.
    // They are about the axes that InertiaTensorRotation gives.
    return FromBt(b->inertia) * rigidbody.Mass();
}

Quaternion PhysicsWorld::InertiaTensorRotation(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return Quaternion::Identity();
    return FromBt(b->principal.getRotation());
}

void PhysicsWorld::ApplyForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    btRigidBody& body = *b->body;
    btVector3 f = ToBt(force);
    float mass = std::max(rigidbody.Mass(), 1e-7f);
    // Force and acceleration are collected and act over the next step; impulse and velocity change
    // alter the velocity at once. At a mass of 2, an acceleration of 10 becomes a force of 20. The
    // velocity change multiplies by the linear factor itself, since setting a velocity skips the
    // axis locks that Bullet applies to forces and impulses.
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * mass); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
        body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
        break;
    }
    body.activate(true);
}

void PhysicsWorld::ApplyTorque(Rigidbody& rigidbody, Vector3 torque, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    btRigidBody& body = *b->body;
    btVector3 t = ToBt(torque);
    // Bullet stores only the inverse inertia in world axes, so it is inverted back to turn an
    // angular acceleration into the torque that produces it.
    btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration: body.applyTorque(inertia * t); break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

void PhysicsWorld::ApplyForceAtPosition(Rigidbody& rigidbody, Vector3 force, Vector3 position, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    // The arm runs from the centre of mass, not from the transform's origin. In Force mode, a
    // force of (0, 0, 10) at an arm of (1, 0, 0) pushes the body and adds a torque of (0, −10, 0).
    Vector3 arm = position - FromBt(b->body->getCenterOfMassPosition());
    ApplyForce(rigidbody, force, mode);
    ApplyTorque(rigidbody, Vector3::Cross(arm, force), mode);
}

int PhysicsWorld::BodyCount() { return static_cast<int>(S().bodies.size()); }

// The world lists only the bodies, since colliders' own objects are known to the broadphase alone;
// they are counted separately in enlisted.
int PhysicsWorld::SimulationObjectCount() { return S().world.getNumCollisionObjects() + S().enlisted; }

bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    return b && b->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& rigidbody, bool sleeping) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    if (sleeping) {
        // The velocities are cleared so that the body does not carry on with its old motion when
        // something wakes it.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

// Settings

Vector3 Physics::Gravity() { return S().settings.gravity; }

void Physics::SetGravity(Vector3 value) {
    // A gravity of NaN or infinity would spread into every body's velocity and pose within a step,
    // so it is refused and the old one stays.
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Log::Error(
            fmt::format("Physics: a gravity that is not finite ({}, {}, {}) was refused", value.x, value.y, value.z));
        return;
    }
    SceneState& s = S();
    s.settings.gravity = value;
    s.world.setGravity(ToBt(value));
    for (auto& b : s.bodies) {
        bool gravity = b->rigidbody->UseGravity() && !b->rigidbody->IsKinematic();
        b->body->setGravity(gravity ? ToBt(value) : btVector3(0, 0, 0));
        // Sleeping bodies are not moved by the solver, so without waking them a resting body would
        // not notice the new gravity.
        b->body->activate(true);
    }
}

bool Physics::QueriesHitTriggers() { return S().settings.queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { S().settings.queriesHitTriggers = value; }
int Physics::DefaultSolverIterations() { return S().settings.solverIterations; }
void Physics::SetDefaultSolverIterations(int value) { S().settings.solverIterations = std::max(value, 1); }
int Physics::DefaultSolverVelocityIterations() { return S().settings.solverVelocityIterations; }
void Physics::SetDefaultSolverVelocityIterations(int value) {
    S().settings.solverVelocityIterations = std::max(value, 1);
}
float Physics::BounceThreshold() { return S().settings.bounceThreshold; }
void Physics::SetBounceThreshold(float value) { S().settings.bounceThreshold = std::max(value, 0.0f); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error(fmt::format("Physics: layers {} and {} are not both between 0 and 31", layerA, layerB));
        return;
    }
    SceneState& s = S();
    // Both entries are written to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3
    // and bit 3 of row 5 change together.
    auto set = [&](int row, int column) {
        uint32_t bit = 1u << column;
        uint32_t& mask = s.settings.layerCollisions[static_cast<size_t>(row)];
        mask = ignore ? (mask & ~bit) : (mask | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs are filtered when they form: everything on those layers is tested afresh.
    for (auto& n : s.colliders)
        if (n->own && (n->layer == layerA || n->layer == layerB)) UpdateOwn(*n);
    for (auto& b : s.bodies) {
        int layer = b->rigidbody->Object().Layer();
        if (layer == layerA || layer == layerB) PhysicsWorld::Refresh(*b->rigidbody);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return ((S().settings.layerCollisions[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

void Physics::SyncTransforms() { Sync(); }

// Queries

namespace {

bool ReportsTriggers(QueryTriggers triggers) {
    if (triggers == QueryTriggers::Global) return S().settings.queriesHitTriggers;
    return triggers == QueryTriggers::Report;
}

/// Whether a query with this mask and trigger option may see the collider.
bool Admits(const ColliderNative& n, int layerMask, bool triggers) {
    if (n.collider->IsTrigger() && !triggers) return false;
    // The mask becomes unsigned before the shift, so that −1 is simply 32 set bits. With the
    // default mask only bit 2 is clear, and a collider on layer 2 is not seen.
    return (static_cast<uint32_t>(layerMask) >> n.collider->Object().Layer()) & 1u;
}

/// Whether any part of the object might pass; the exact test is per collider.
bool MayAdmit(const btCollisionObject* object, int layerMask, bool triggers) {
    if (const ColliderNative* own = OwnerCollider(object)) return Admits(*own, layerMask, triggers);
    if (const BodyNative* body = OwnerBody(object)) {
        // Parts of one body may lie on different layers, while Bullet asks about the body as a
        // whole. It is let in if one part passes, and the result callbacks then check the part
        // that was hit.
        for (const ColliderNative* part : body->parts)
            if (Admits(*part, layerMask, triggers)) return true;
    }
    return false;
}

/// A buffer of hits with one entry a collider, the nearest kept.
struct HitBuffer {
    std::span<RaycastHit> hits;
    int count = 0;
    bool keepNearestOnly = false;

    void Add(const RaycastHit& hit) {
        // In this mode slot 0 must exist; it is overwritten only by a nearer hit. The other mode
        // keeps one entry a collider, so a mesh hit at 5 and then at 3 stays once, with 3. When
        // the buffer is full, further colliders are dropped, though listed ones can still get
        // nearer.
        if (keepNearestOnly) {
            if (count == 0 || hit.distance < hits[0].distance) hits[0] = hit;
            count = 1;
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (hits[static_cast<size_t>(i)].collider != hit.collider) continue;
            if (hit.distance < hits[static_cast<size_t>(i)].distance) hits[static_cast<size_t>(i)] = hit;
            return;
        }
        if (count < static_cast<int>(hits.size())) hits[static_cast<size_t>(count++)] = hit;
    }
};

RaycastHit MakeHit(const ColliderNative& n, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = *n.collider;
    hit.rigidbody = n.body ? n.body->rigidbody : nullptr;
    return hit;
}

/// Where a ray or sweep goes and what it may see.
struct CastAim {
    btVector3 from, to;
    float length = 0;
    int layerMask = -1;
    bool triggers = true;
    HitBuffer* buffer = nullptr;

    /// False when there is nowhere to go: a zero direction or no distance.
    bool Aim(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggers option, HitBuffer& hits) {
        Sync();
        Vector3 unit = direction.Normalized();
        // Written as a negation so that a NaN distance is refused too.
        if (unit.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
        // The default distance is the largest float, and an end point that far away would
        // overflow. The cap keeps it finite, and hit distances are fractions of this length: 0.25
        // of 40 is 10.
        length = std::min(maxDistance, 1e7f);
        from = ToBt(origin);
        to = ToBt(origin + unit * length);
        layerMask = mask;
        triggers = ReportsTriggers(option);
        buffer = &hits;
        return true;
    }

    bool Admitted(btBroadphaseProxy* proxy) const {
        return MayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, triggers);
    }
};

int CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers,
            HitBuffer& buffer) {
    struct Callback final : btCollisionWorld::RayResultCallback, CastAim {
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Admitted(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
            int index = -1;
            if (result.m_localShapeInfo) index = result.m_localShapeInfo->m_triangleIndex;
            const btCollisionObject* object = result.m_collisionObject;
            // For a body made of a compound, Bullet passes the child's index in the triangle
            // field, which selects the part. For a collider's own object the index is a triangle
            // of its mesh and must not be used that way.
            ColliderNative* n = PartOf(object, OwnerBody(object) ? index : -1);
            // Returning 1 leaves the ray at full length, as if this shape were not there, so
            // whatever lies behind it can still be hit.
            if (!n || !Admits(*n, layerMask, triggers)) return 1.0f;
            Vector3 origin = FromBt(from);
            // A collider that holds the ray's origin is not hit from inside.
            if (n->shapeOf.kind != ColliderShape::Kind::Mesh && n->collider->ContainsPoint(origin)) return 1.0f;
            btVector3 point = from.lerp(to, result.m_hitFraction);
            RaycastHit hit =
                MakeHit(*n, FromBt(point), FromBt(result.m_hitNormalLocal.normalized()), result.m_hitFraction * length);
            if (n->shapeOf.kind == ColliderShape::Kind::Mesh && result.m_localShapeInfo)
                hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
            buffer->Add(hit);
            // When only the nearest hit is wanted, shortening the ray lets Bullet skip what lies
            // farther away. When collecting, the fraction stays as it was, so that farther
            // colliders are still reported.
            m_closestHitFraction =
                buffer->keepNearestOnly ? std::min(m_closestHitFraction, result.m_hitFraction) : m_closestHitFraction;
            m_collisionObject = object;
            return m_closestHitFraction;
        }
    };
    Callback callback;
    if (!callback.Aim(origin, direction, maxDistance, layerMask, triggers, buffer)) return 0;
    callback.m_flags = btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    S().world.rayTest(callback.from, callback.to, callback);
    return buffer.count;
}

int Sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction, float maxDistance,
          int layerMask, QueryTriggers triggers, HitBuffer& buffer) {
    struct Callback final : btCollisionWorld::ConvexResultCallback, CastAim {
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Admitted(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const btCollisionObject* object = result.m_hitCollisionObject;
            ColliderNative* n = PartOf(object, OwnerBody(object) ? index : -1);
            if (!n || !Admits(*n, layerMask, triggers)) return 1.0f;
            // A shape that starts inside a collider does not hit it.
            if (result.m_hitFraction <= 0) return 1.0f;
            RaycastHit hit = MakeHit(*n, FromBt(result.m_hitPointLocal), FromBt(result.m_hitNormalLocal.normalized()),
                                     result.m_hitFraction * length);
            buffer->Add(hit);
            if (buffer->keepNearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
            return m_closestHitFraction;
        }
    };
    Callback callback;
    if (!callback.Aim(origin, direction, maxDistance, layerMask, triggers, buffer)) return 0;
    btQuaternion rotation = ToBt(orientation.Normalized());
    S().world.convexSweepTest(&shape, btTransform(rotation, callback.from), btTransform(rotation, callback.to),
                              callback);
    return buffer.count;
}

/// Colliders whose true shape overlaps the query shape, each once.
int Overlap(btCollisionShape& shape, Vector3 center, Quaternion orientation, int layerMask, QueryTriggers triggers,
            std::span<Collider*> results) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        int layerMask = -1;
        bool triggers = true;
        std::span<Collider*> results;
        int count = 0;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return MayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper* other, int, int index) override {
            // The distance is negative in an overlap and 0 when touching, so both count, and a
            // shape that is merely near does not. Several contacts with one collider are reduced
            // to one entry below.
            if (point.getDistance() > 0) return 0;
            ColliderNative* n = PartOf(other->getCollisionObject(), index);
            if (!n || !Admits(*n, layerMask, triggers)) return 0;
            for (int i = 0; i < count; ++i)
                if (results[static_cast<size_t>(i)] == n->collider) return 0;
            if (count < static_cast<int>(results.size())) results[static_cast<size_t>(count++)] = n->collider;
            return 0;
        }
    };
    Sync();
    // The query object never enters the broadphase; it lives for this call only and lends its
    // shape and pose to the test.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(ToBt(orientation.Normalized()), ToBt(center)));
    Callback callback;
    callback.layerMask = layerMask;
    callback.triggers = ReportsTriggers(triggers);
    callback.results = results;
    callback.m_closestDistanceThreshold = 0;
    S().world.contactTest(&query, callback);
    return callback.count;
}

btSphereShape& QuerySphere(float radius) {
    // One ball serves all sphere queries, which saves an allocation each time. The returned
    // reference is therefore good only until the next query sets another radius.
    btSphereShape& sphere = S().querySphere;
    float r = std::max(radius, 0.0f);
    sphere.setUnscaledRadius(r);
    return sphere;
}

btBoxShape& QueryBox(Vector3 halfExtents) {
    btBoxShape& box = S().queryBox;
    Vector3 half = Abs(halfExtents);
    // The margin is zeroed before the dimensions are stored: Bullet adds the margin to the stored
    // dimensions, so only with 0 is the box exactly as large as asked.
    box.setMargin(0);
    box.setImplicitShapeDimensions(ToBt(half));
    box.setSafeMargin(ToBt(half));
    return box;
}

// The size of the vectors that RaycastAll and OverlapSphere fill before shrinking them to the
// count, and so also the most that either returns.
constexpr size_t AllocatingCapacity = 256;

} // namespace

bool PhysicsWorld::RaycastCollider(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit& hit) {
    Sync();
    ColliderNative* n = NativeOf(collider);
    Vector3 unit = direction.Normalized();
    if (!n || !n->shape || unit.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    if (n->shapeOf.kind != ColliderShape::Kind::Mesh && collider.ContainsPoint(origin)) return false;
    float length = std::min(maxDistance, 1e7f);
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // A temporary object at the collider's current pose, so the ray meets this one shape and
    // nothing else in the world. Layers and the trigger setting play no part in it.
    btCollisionObject probe;
    probe.setCollisionShape(n->shape.get());
    probe.setWorldTransform(ShapePose(*n));
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, n->shape.get(),
                                    probe.getWorldTransform(), callback);
    if (!callback.hasHit()) return false;
    hit = MakeHit(*n, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld.normalized()),
                  callback.m_closestHitFraction * length);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    // The caller's hit serves as a buffer of one, so it is written only when something is hit and
    // otherwise keeps its old contents.
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    return CastRay(origin, direction, maxDistance, layerMask, triggers, buffer) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits(AllocatingCapacity);
    hits.resize(static_cast<size_t>(RaycastNonAlloc(ray, hits, maxDistance, layerMask, triggers)));
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggers triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return CastRay(origin, direction, maxDistance, layerMask, triggers, buffer);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    return Sweep(QuerySphere(radius), origin, Quaternion::Identity(), direction, maxDistance, layerMask, triggers,
                 buffer) > 0;
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return Sweep(QuerySphere(radius), origin, Quaternion::Identity(), direction, maxDistance, layerMask, triggers,
                 buffer);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    return Sweep(QueryBox(halfExtents), center, orientation, direction, maxDistance, layerMask, triggers, buffer) > 0;
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return Sweep(QueryBox(halfExtents), center, orientation, direction, maxDistance, layerMask, triggers, buffer);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> found(AllocatingCapacity);
    found.resize(static_cast<size_t>(OverlapSphereNonAlloc(center, radius, found, layerMask, triggers)));
    return found;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggers triggers) {
    return Overlap(QuerySphere(radius), center, Quaternion::Identity(), layerMask, triggers, results);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggers triggers) {
    return Overlap(QueryBox(halfExtents), center, orientation, layerMask, triggers, results);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    // One slot is enough, as only the question whether anything overlaps counts.
    Collider* first = nullptr;
    return OverlapSphereNonAlloc(center, radius, std::span<Collider*>(&first, 1), layerMask, triggers) > 0;
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggers triggers) {
    Collider* first = nullptr;
    return OverlapBoxNonAlloc(center, halfExtents, std::span<Collider*>(&first, 1), orientation, layerMask, triggers) >
           0;
}

bool Physics::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b,
                                 Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first = nullptr;
        float depth = 0;
        btVector3 push{0, 0, 0};
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            float d = -point.getDistance();
            // Keeps the deepest of the reported points: depths of 0.1 and 0.3 leave 0.3 with its
            // normal. As depth begins at 0, shapes that merely touch are not an overlap.
            if (d <= depth) return 0;
            depth = d;
            // The normal points from object 1 toward object 0.
            push = wrap0->getCollisionObject() == first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            return 0;
        }
    };
    direction = {};
    distance = 0;
    Sync();
    ColliderNative* na = PhysicsWorld::NativeOf(a);
    ColliderNative* nb = PhysicsWorld::NativeOf(b);
    if (!na || !nb || !na->shape || !nb->shape) return false;
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(na->shape.get());
    // The poses come from the caller while the shapes, with their scale, are those of the last
    // sync. The colliders' objects in the world are not touched, so a pose can be tried out
    // without moving anything.
    objectA.setWorldTransform(ShapePose(*na, positionA, rotationA.Normalized()));
    objectB.setCollisionShape(nb->shape.get());
    objectB.setWorldTransform(ShapePose(*nb, positionB, rotationB.Normalized()));
    Callback callback;
    callback.first = &objectA;
    callback.m_closestDistanceThreshold = 0;
    S().world.contactPairTest(&objectA, &objectB, callback);
    if (callback.depth <= 0) return false;
    direction = FromBt(callback.push.normalized());
    distance = callback.depth;
    return true;
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation) {
    Transform& t = collider.GetTransform();
    // Seen from the collider's own frame, the point moves the other way.
    Quaternion turn = t.Rotation() * Quaternion::Inverse(rotation.Normalized());
    // Moves the question to where the collider really is, and the answer back. For a collider at
    // the origin, asked about at (10, 0, 0) with the same rotation, the point (12, 0, 0) becomes
    // (2, 0, 0); an answer of (1, 0, 0) is returned as (11, 0, 0).
    Vector3 moved = t.Position() + turn * (point - position);
    Vector3 closest = collider.ClosestPoint(moved);
    return position + Quaternion::Inverse(turn) * (closest - t.Position());
}

} // namespace engine
