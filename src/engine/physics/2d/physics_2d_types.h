#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// How a 2D force reaches a body: spread over the step, or whole at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// A dynamic body moves by forces; a kinematic one only by its velocity; a static one not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// What a 2D ray hit. An empty collider means nothing was hit.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f; ///< Share of the ray's length.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;

    explicit operator bool() const { return collider.IsSet(); }
};

/// Which colliders a 2D query keeps.
struct ContactFilter2D {
    bool useTriggers = false; ///< Whether trigger colliders are kept.
    bool useLayerMask = false;
    int layerMask = -1;

    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    /// A filter that keeps everything, triggers included.
    static ContactFilter2D NoFilter() { return {true, false, -1}; }
};

/// The nearest points of two 2D colliders, or how deep they overlap.
struct ColliderDistance2D {
    bool isValid = false;
    float distance = 0.0f; ///< Negative while they overlap.
    bool isOverlapped = false;
    Vector2 normal; ///< From pointB toward pointA.
    Vector2 pointA; ///< On the first collider.
    Vector2 pointB; ///< On the second collider.
};

/// One point where two 2D colliders touch.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal; ///< Points from the other collider toward this one.
    float separation = 0.0f;
};

/// A 2D collision as one of its sides hears it.
struct Collision2D {
    Ref<Collider2D> collider;      ///< The other collider.
    Ref<Collider2D> otherCollider; ///< This side's collider.
    Ref<Rigidbody2D> rigidbody;    ///< The other collider's body, if any.
    Vector2 relativeVelocity;      ///< The other side's velocity minus this side's.
    std::vector<ContactPoint2D> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

} // namespace engine
