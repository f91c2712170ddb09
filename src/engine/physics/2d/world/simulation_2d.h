#pragma once

// Private to the 2D physics: its .cpp files include the library's headers first, then this one.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d_types.h"
#include "engine/physics/2d/physics_world_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/scene/transform.h"

namespace engine::detail {

struct Body2DNative;

/// What the 2D simulation keeps of one registered collider.
struct Collider2DNative {
    Collider2D* collider = nullptr;
    b2Body* own = nullptr; ///< Its own static body, when no 2D body carries it.
    Body2DNative* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    b2Transform relative; ///< Pose in the host body's frame when it was built.
    Vector3 scale = Vector3::One();
    uint64_t version = 0;
    bool dirty = true;
};

/// What the 2D simulation keeps of one active body.
struct Body2DNative {
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    std::optional<b2Vec2> movePosition;
    b2Vec2 velocityBefore{0, 0};
    uint64_t version = 0;
    bool massDirty = true;
    bool kinematicMove = false; ///< A kinematic MovePosition lent it a velocity for one step.
    bool moved = false;         ///< Its transform was written after the step.
};

constexpr float Degrees = 57.29578f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The pose of a transform in the x-y plane: its position and its turn about z.
inline b2Transform PlanePose(const Transform& t) {
    Vector3 p = t.Position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.EulerAngles().z / Degrees));
}

/// One pair of 2D colliders that touched in the last step, with what each side will hear.
struct PairState2D {
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool touching = false;
    bool seen = false;
    Collision2D forA, forB;
};

enum class Phase2D { Enter, Exit };

struct Pending2D {
    Phase2D phase = Phase2D::Enter;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Collision2D forA, forB;
};

using Key2D = std::pair<uint64_t, uint64_t>;

inline uint64_t KeyOf(const Collider2D& c) { return (uint64_t(c.Handle().slot) << 32) | c.Handle().generation; }

/// The 2D simulation of one run: the library's world, what it keeps of colliders and bodies, and the pairs in contact.
struct State2D {
    Vector2 gravity{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<Collider2DNative>> colliders;
    std::vector<std::unique_ptr<Body2DNative>> bodies;
    std::map<Key2D, PairState2D> pairs;
    std::vector<Pending2D> pending;
    size_t pendingCount = 0;
    std::vector<ObjectHandle> receivers;

    State2D();
};

State2D& Sim2D();

Collider2DNative* OwnerOf(const b2Fixture* fixture);
Body2DNative* FindBody(const Collider2D& collider);
void DestroyFixtures(Collider2DNative& n);
void SyncCollider(Collider2DNative& n);
void Sync2D();
void ApplyBodySettings(Body2DNative& b);
void Step2D();
void Deliver2D();

} // namespace engine::detail
