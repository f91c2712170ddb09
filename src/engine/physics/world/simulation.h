#pragma once

// Private to the 3D physics: its .cpp files include the library's headers first, then this one.

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace engine {

class WheelCollider;

namespace detail {

/// Destroys what the library allocated with its aligned allocator, as `delete` would: the destructor, then the
/// allocator's free. The analyser mistakes the library's inline operator delete for a use of freed memory.
struct LibraryDelete {
    template <class T>
    void operator()(T* object) const {
        object->~T();
        btAlignedFree(object);
    }
};

/// The one owner of a shape, collision object or mesh array of the library.
template <class T>
using Owned = std::unique_ptr<T, LibraryDelete>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

constexpr int OwnObject = 0;
constexpr int BodyObject = 1;

struct BodyNative;

/// What the simulation keeps of one registered collider. Its memory is recycled, for the colliders of what is
/// spawned in play. What each step and each contact read comes first, so that they find it in one place.
struct ColliderNative {
    static void* operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }
    static void operator delete(void* native, size_t bytes) noexcept { BlockRecycler::Release(native, bytes); }

    Collider* collider = nullptr;
    const Transform* transform = nullptr; ///< The collider's, kept for the sync's quick test.
    BodyNative* body = nullptr;
    uint64_t version = 0;
    /// The step in which `heard` was last found: what hears a contact can change only between the steps' gatherings.
    uint64_t heardInStep = 0;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    int layer = 0;
    bool trigger = false; ///< The collider's trigger flag as its own object was last made to match it.
    bool heard = false;   ///< Whether a component of its object or of its body's object hears contacts.
    bool inWorld = false;
    bool shapeDirty = true;
    bool queued = false; ///< In the list of colliders that the next sync looks at.
    /// Whether `body` is the one found above it while no object changed parent since `parentChangesSeen`: a body
    /// that comes or goes above the collider says so itself.
    bool bodyKnown = false;
    uint64_t parentChangesSeen = 0;
    ColliderShape shapeOf;
    Owned<btCollisionShape> shape;     ///< Scaled; nullptr while the collider has no extent.
    std::vector<Vector3> meshVertices; ///< Copies that the mesh shape reads in place.
    std::vector<int> meshTriangles;
    Owned<btTriangleIndexVertexArray> meshData;
    /// Its own simulation object: for static colliders, triggers and meshes. Parts of a body have none.
    Owned<btCollisionObject> own;
    int child = -1;                                    ///< Index among the body's parts.
    btTransform relative = btTransform::getIdentity(); ///< Pose in the body transform's frame, scale applied.
    Vector3 scale = Vector3::One();
};

/// What the simulation keeps of one active rigidbody. Its memory and its lists of members are recycled, for the
/// bodies of what is spawned in play. What each step reads and writes comes first.
struct BodyNative {
    static void* operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }
    static void operator delete(void* native, size_t bytes) noexcept { BlockRecycler::Release(native, bytes); }

    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr; ///< The rigidbody's, which each step reads and writes.
    Owned<btRigidBody> body;
    /// Its one part, while it has exactly one: each contact asks which collider it touches with.
    ColliderNative* sole = nullptr;
    uint64_t version = 0;
    RecycledVector<ColliderNative*> parts;
    RecycledVector<ColliderNative*> followers; ///< Triggers and meshes that ride along with their own objects.
    RecycledVector<ColliderNative*> shapeless; ///< Members with no extent now (wheels, colliders scaled to 0).
    bool shapeDirty = true;
    /// Its one part stands elsewhere on it, with the shape it was built with: the body is moved, not rebuilt.
    bool partMoved = false;
    bool inWorld = false;
    btVector3 velocityBefore{0, 0, 0}; ///< Velocities before the solver, which impacts are measured with.
    btVector3 spinBefore{0, 0, 0};
    std::optional<btVector3> movePosition;
    std::optional<btQuaternion> moveRotation;
    btTransform previous = btTransform::getIdentity(); ///< Pose before the step, for sweeps.
    /// The pose that the transform was last brought to agree with, while `version` is the transform's: a body that
    /// is still there has nothing to write back.
    std::optional<btTransform> agreed;
    btTransform principal = btTransform::getIdentity(); ///< Centre-of-mass frame in the transform's frame.
    btVector3 inertia{1, 1, 1};                         ///< Principal moments for a mass of 1.
    Owned<btCompoundShape> compound;
    btEmptyShape emptyShape;

    /// Makes room in the lists of members for the few that a body has, so that one gaining a member in play (a
    /// load taken aboard, a wagon coupled) allocates nothing.
    void MakeRoom();
    /// Forgets the members, for them to be gathered again.
    void ClearMembers();
};

/// The settings of the run's 3D physics.
struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    float bounceThreshold = 2.0f; ///< Units a second of approach below which contacts do not bounce.
    std::array<uint32_t, 32> layerCollisions;

    Settings() { layerCollisions.fill(0xFFFFFFFFu); }
};

using PairKey = std::pair<uint64_t, uint64_t>;

/// One pair of colliders that touched in the last step, with what each side will hear.
struct PairState {
    PairKey key; ///< The two colliders' handles, lower first: the pairs are taken in its order.
    Ref<Collider> a, b;
    const ColliderNative* nativeA = nullptr; ///< The records of `a` and `b`, which the index finds the pair by.
    const ColliderNative* nativeB = nullptr;
    bool trigger = false;
    bool touching = false; ///< After the last step.
    bool seen = false;     ///< In this step.
    bool heard = false;    ///< Whether a component of either side hears contacts; only then are they gathered.
    Collision forA, forB;
};

/// Where a pair stands in its contact: first step, later steps, the step after it ended.
enum class Moment { Enter, Stay, Exit };

struct PendingCallback {
    Moment phase = Moment::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    Collision forA, forB;
};

inline uint64_t KeyOf(const Collider& c) { return (uint64_t(c.Handle().slot) << 32) | c.Handle().generation; }

/// Finds the pair of two colliders by their records alone: a step looks up each pair that touches, and the
/// colliders themselves and the ordered entries of the pairs lie all over memory. Open addressing, with room for
/// twice as many pairs as are in contact.
class PairIndex {
public:
    PairIndex();

    PairState* Find(const ColliderNative* a, const ColliderNative* b) const;
    void Add(PairState& pair);
    void Remove(const PairState& pair);

private:
    struct Slot {
        const ColliderNative* low = nullptr;
        const ColliderNative* high = nullptr;
        PairState* pair = nullptr;
    };

    size_t Home(const ColliderNative* low, const ColliderNative* high) const;
    void Grow();

    std::vector<Slot> slots;
    size_t count = 0;
};

/// Which pairs of simulation objects are worth testing: layers that collide, and a body on at least one side (a
/// moving one, unless a trigger is involved). A body never meets its own colliders.
struct PairFilter final : btOverlapFilterCallback {
    const Settings* settings = nullptr;

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    bool Pairs(const btCollisionObject* a, const btCollisionObject* b) const;
    static bool IsTrigger(const btCollisionObject* object);
};

/// The room the library's collision setup makes up front for the contact records and pair tests of a run.
btDefaultCollisionConstructionInfo CollisionPools();

/// The simulation of one run: the library's world, what it keeps of colliders and bodies, and the pairs in contact.
struct Simulation {
    Settings settings;
    btDefaultCollisionConfiguration configuration{CollisionPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderNative>> colliders;
    size_t rooms = 0; ///< Records made for colliders not yet registered, which the list keeps room for.
    /// Colliders whose transform, layer or body may have changed since the last sync: the only ones it looks at,
    /// so that a collider that stays put costs nothing per step.
    std::vector<ColliderNative*> changed;
    std::vector<std::unique_ptr<BodyNative>> bodies;
    std::vector<WheelCollider*> wheels;
    std::vector<Owned<btCollisionShape>> retiredShapes;

    /// The pairs in contact, in the order of their keys. A step walks them all, so they are a list rather than a
    /// tree.
    std::vector<std::unique_ptr<PairState>> pairs;
    PairIndex pairIndex;
    /// Entries of pairs that parted, kept with their contact lists for the next pairs to form: so that contacts
    /// beginning and ending allocate nothing once a level has run a while.
    std::vector<std::unique_ptr<PairState>> partedPairs;

    /// Forgets a pair, keeping its entry for reuse. The entry given is left empty, for the caller to close up.
    void Part(std::unique_ptr<PairState>& pair);
    /// Files a pair that forms, in its place in the order, with an entry that a parted one leaves, or a new one
    /// while none is left.
    PairState& NewPair(PairKey key);
    std::vector<PendingCallback> pending;
    size_t pendingCount = 0;
    std::vector<ObjectHandle> receivers;

    /// What a body's compound is worked out with before it is built, kept for the next body.
    btCompoundShape gathering{false};
    std::vector<btScalar> partMasses;

    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};

    /// Colliders' own objects, which the broadphase knows but the world's list does not.
    int enlisted = 0;
    /// While the step writes the bodies' poses to their transforms: it knows itself which colliders moved with them.
    bool writingPoses = false;
    uint64_t steps = 0; ///< Steps taken in the run.
    /// Bodies that are swept against the triggers they crossed in the step, found as their poses are written back.
    std::vector<BodyNative*> sweeping;

    Simulation();
    ~Simulation();
    /// Makes a collider's own object known to the broadphase alone. The world walks its list of objects several times
    /// a step (bounds, islands, activation, kinematic state); what stands still or is placed by the engine stays
    /// out of it, so that a level's static colliders cost nothing per step.
    void Enlist(btCollisionObject& object);
    void Dismiss(btCollisionObject& object);
    /// Wakes the bodies whose boxes meet the object's: what rested on a static that moves or goes has to fall.
    void WakeAround(const btCollisionObject& object);
};

Simulation& Sim();

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion{q.x(), q.y(), q.z(), q.w()}.Normalized(); }
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

inline btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

/// The collider's own frame in the world: its transform's pose moved by the scaled centre.
btTransform ShapePose(const ColliderNative& n, Vector3 position, Quaternion rotation, Vector3 scale);
btTransform ShapePose(const ColliderNative& n, Vector3 position, Quaternion rotation);
btTransform ShapePose(const ColliderNative& n);

/// The owner of a simulation object: one collider, or one body with its parts.
ColliderNative* OwnerCollider(const btCollisionObject* object);
BodyNative* OwnerBody(const btCollisionObject* object);
/// The collider behind a simulation object and, for a body, the index of its part.
ColliderNative* PartOf(const btCollisionObject* object, int index);

/// Has the next sync look at the collider.
void Queue(ColliderNative& n);
void TransformChanged(Transform& transform);

// Shapes.
Owned<btCollisionShape> BuildShape(ColliderNative& n, Vector3 scale, bool forceConvex);
float Volume(const ColliderShape& shapeOf, Vector3 scale);

// Keeping colliders' own objects and bodies up to date with their transforms.
void RemoveOwn(ColliderNative& n);
void PlaceOwn(ColliderNative& n);
void UpdateOwn(ColliderNative& n);
BodyNative* FindBody(const Collider& collider);
void DropPairsOf(const Collider& collider);
void SyncCollider(ColliderNative& n);
void QueueFollowers(const BodyNative& b);
void Sync();
/// Syncs for a query: only what was queued since the last sync, and nothing at all when that is nothing.
void CatchUp();

// Bodies.
void RemoveBodyFromWorld(BodyNative& b);
void AddBodyToWorld(BodyNative& b);
void RebuildBody(BodyNative& b);
void RebuildGatheredBody(BodyNative& b);
void AddMember(BodyNative& b, ColliderNative& n);
void ApplyBodySettings(BodyNative& b);

// Stepping and contacts.
void ClampSpin(BodyNative& b);
void Step();
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1);
void GatherContacts();
void QueueCallbacks();
void Deliver();

} // namespace detail
} // namespace engine
