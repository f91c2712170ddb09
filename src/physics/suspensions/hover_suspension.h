#pragma once

#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/random/value_ranges.h"

namespace octolane {

enum class SuspensionMode : int32_t { Rigidbody = 0, Transform = 1, Manual = 2 };
enum class RigidbodySuspensionMode : int32_t { AddForceAtPosition = 0, AddForceAddTorque = 1 };

/// Holds something at a height over the ground with a spring and damper on a ray: a body by forces, or a velocity
/// of its own that moves its transform or is left for others to read.
class HoverSuspension : public UpdateableBehaviour {
public:
    /// One step of the spring.
    void Apply();

    bool IsGrounded() const { return lastHeightFromGround < lengthAtRest; }
    engine::Vector3 ProjectedPosition() const;
    bool isRigidbodySuspension() const { return suspensionMode == SuspensionMode::Rigidbody; }
    bool isNotRigidbodySuspension() const { return !isRigidbodySuspension(); }
    bool isForceAndTorqueSuspension() const {
        return isRigidbodySuspension() && rigidbodySuspension == RigidbodySuspensionMode::AddForceAddTorque;
    }

    void OnAuthored() override;
    void OnStart() override;

    SuspensionMode suspensionMode = SuspensionMode::Rigidbody;
    engine::Ref<engine::Rigidbody> rigidbody;
    RigidbodySuspensionMode rigidbodySuspension = RigidbodySuspensionMode::AddForceAtPosition;
    float gravity = -9.81f; ///< Units a second squared, of the own velocity.
    float drag = 0.25f;     ///< A second, of the own velocity.
    engine::Vector3 velocity;
    float lengthAtRest = 1; ///< World units: the ray's length and the rest height.
    int groundLayer = engine::Physics::AllLayers;
    FloatRange upAccelerations{0, 10}; ///< Units a second squared, from the rest height to the ground.
    float maxAcceleration = 5;         ///< Cap on its size; 0 for none.
    float dampingStrength = 5;
    float torqueDamperAccelStrength = 5;
    float lastHeightFromGround = 0; ///< World units.
    engine::Vector3 previousPosition;

protected:
    void OnUpdate() override { Apply(); }

private:
    void PushBody(engine::Vector3 origin, engine::Vector3 spring, engine::Vector3 damper, engine::Vector3 torqueDamper);
};

} // namespace octolane
