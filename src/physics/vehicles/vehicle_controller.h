#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "foundation/maths/motion_laws.h"
#include "physics/suspensions/axis_stabilizer.h"
#include "physics/vehicles/groundable_controller.h"

namespace octolane {

enum class GripModel : int32_t { FromConstant = 0, FromOrientationAngle = 1, FromLateralVelocity = 2 };
enum class FrictionModel : int32_t { FromConstant = 0, FromOrientationAngle = 1, FromLateralVelocity = 2 };

/// The velocity car: at each physics step it rewrites the body's velocity in its own frame, turning a slide onto
/// the forward axis by its grip, slowing by friction, pushing forward by the throttle and clamping two speeds. The
/// vertical motion is left to gravity.
class VehicleController : public OrientableController {
public:
    float Throttle() const { return throttle; }
    void SetThrottle(float value) { throttle = value; }
    /// The forward speed after the forward clamp and before the ground clamp, units a second.
    float ForwardSpeed() const { return forwardSpeed; }
    bool IsAccelerationActive() const { return isAccelerationActive; }
    void SetIsAccelerationActive(bool value) { isAccelerationActive = value; }

    bool isGripFromConstant() const { return gripModel == GripModel::FromConstant; }
    bool isGripFromAngle() const { return gripModel == GripModel::FromOrientationAngle; }
    bool isGripFromLateralVelocity() const { return gripModel == GripModel::FromLateralVelocity; }
    bool isFrictionFromConstant() const { return frictionModel == FrictionModel::FromConstant; }
    bool isFrictionFromAngle() const { return frictionModel == FrictionModel::FromOrientationAngle; }
    bool isFrictionFromLateralVelocity() const { return frictionModel == FrictionModel::FromLateralVelocity; }

    void OnPhysicsStep() override;

    engine::Ref<AxisStabilizer> offGroundAxisStabilizer; ///< Run by the car in Manual mode.
    float acceleration = 30;                             ///< Units a second squared.
    float maxForwardSpeed = 10;                          ///< Units a second, both ways.
    float maxGroundSpeed = 10;                           ///< Units a second.
    bool isAlwaysAccelerating = false;
    float accelerationMultiplierInAir = 0;
    float accelerationMultiplier = 1;
    GripModel gripModel = GripModel::FromConstant;
    float grip = 50; ///< A second.
    RangeInterpolation orientationAngleToGrip{0, 10, 1, 0};
    RangeInterpolation lateralVelocityToGrip{0, 5, 1, 0};
    float gripMultiplierInAir = 0;
    float gripMultiplier = 1;
    FrictionModel frictionModel = FrictionModel::FromConstant;
    float friction = 0; ///< A second.
    RangeInterpolation orientationAngleToFriction{0, 10, 1, 5};
    RangeInterpolation lateralVelocityToFriction{0, 10, 1, 5};
    float frictionMultiplierInAir = 0;
    float frictionMultiplier = 1;

private:
    REFLECT_FRIEND(VehicleController);

    /// What the grip and friction models read, taken once a step before either acts.
    struct Slide {
        float lateralSpeed = 0;     ///< Units a second.
        float orientationAngle = 0; ///< Degrees between forward and the whole velocity.
    };

    /// Grip and friction are chosen alike: a constant, or a curve of the slide's angle or of its lateral speed.
    template <class Model>
    static float FromModel(Model model, float constant, const RangeInterpolation& fromAngle,
                           const RangeInterpolation& fromLateralSpeed, Slide slide);
    void Stabilize();
    float Grip(Slide slide) const;
    float Friction(Slide slide) const;
    void ApplyGrip(engine::Vector3& v, Slide slide) const;
    void ApplyFriction(engine::Vector3& v, Slide slide) const;
    void ApplyPush(engine::Vector3& v) const;
    void ApplySpeedLimits(engine::Vector3& v);

    float throttle = 0;
    float forwardSpeed = 0;
    bool isAccelerationActive = true;
};

} // namespace octolane
