#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "foundation/maths/motion_laws.h"

namespace octolane {

/// A suspension point that moves its own transform up and down on a spring over the ground, simulated in fixed
/// sub-steps whatever its update rate.
class ArcadeSuspension : public UpdateableBehaviour {
public:
    static constexpr float fixedDeltaTime = 0.05f; ///< Seconds a sub-step.

    /// A ray down the transform's own down axis: the hit distance over the length, clamped to 0..1; 1 without a hit.
    static bool TryGetHitDistanceOnDownRaycast(const engine::Transform& transform, float raycastLength,
                                               float& normalizedDistance, int layerMask = engine::Physics::AllLayers,
                                               engine::QueryTriggers queryTrigger = engine::QueryTriggers::Ignore);

    float suspensionLength = 1; ///< World units.
    MotionUsingSpring spring;
    float gravity = -9.81f; ///< Units a second squared.
    float drag = 0.5f;      ///< A second.
    bool isGrounded = false;
    float normalizedDistanceToGround = 0;
    float velocity = 0;           ///< Units a second, upward.
    float deltaTimeToConsume = 0; ///< Seconds.

protected:
    void OnUpdate() override;

private:
    void SubStep();
};

/// Places and pitches a car body between a front and a rear suspension, which it runs itself.
class ArcadeVehicleSuspensionBody : public UpdateableBehaviour {
public:
    engine::Ref<ArcadeSuspension> frontSuspension; ///< In Manual mode.
    engine::Ref<ArcadeSuspension> rearSuspension;  ///< In Manual mode.
    float angleMultiplier = 45;                    ///< Degrees for a height difference as long as the wheelbase.

protected:
    void OnUpdate() override;
};

} // namespace octolane
