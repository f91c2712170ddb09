#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;

/// How a force reaches a body: force and impulse act through its mass (and inertia); velocity change and
/// acceleration ignore them. Force and acceleration are spread over the step, impulse and velocity change are whole.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Whether a query reports trigger colliders: as the global setting says, never, or always.
enum class QueryTriggers { Global = 0, Ignore = 1, Report = 2 };

/// Which motions of a body are held still, along and about the world axes; values combine with |.
enum class AxisLock : uint32_t {
    None = 0,
    PositionX = 1u << 1,
    PositionY = 1u << 2,
    PositionZ = 1u << 3,
    RotationX = 1u << 4,
    RotationY = 1u << 5,
    RotationZ = 1u << 6,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr AxisLock operator|(AxisLock a, AxisLock b) {
    return static_cast<AxisLock>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasLock(AxisLock set, AxisLock flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

/// Discrete bodies are tested where each step leaves them; continuous ones along the way, so that a fast body
/// neither tunnels through walls nor skips a small trigger.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1 };

/// What a ray or a swept shape hit, copied by value.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; ///< The body the collider belongs to, if any.
    int triangleIndex = -1;   ///< The triangle of a mesh collider that was hit; -1 for other shapes.
};

/// One point where two colliders touch, seen from the side that receives it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;          ///< Points from the other collider toward this one.
    float separation = 0.0f; ///< Negative while they penetrate.
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A collision as one of its two sides hears it. Its contacts are valid for the length of the callback.
struct Collision {
    Ref<Collider> collider;   ///< The other collider.
    Ref<Rigidbody> rigidbody; ///< The other collider's body, if any.
    Ref<Collider> thisCollider;
    Vector3 relativeVelocity; ///< The other side's velocity minus this side's, at the first contact.
    Vector3 impulse;          ///< Total impulse the solver applied to this side in the step.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace engine
