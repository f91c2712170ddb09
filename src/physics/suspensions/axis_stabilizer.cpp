/*
 * Corrects a body's spin once an update, on the fixed step by default. It predicts where the
 * current spin will carry the chosen axis, measures the angle from there to the target, and eases
 * that angle into a spin change. Aiming from the predicted axis weakens the push while the body is
 * already turning the right way.
 */
#include "physics/suspensions/axis_stabilizer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::Vector3;

namespace {
constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;
} // namespace

void AxisStabilizer::OnAuthored() { updateMode = UpdateMode::FixedUpdate; }

Vector3 AxisStabilizer::AxisToAlign() const {
    Vector3 spin = rigidbody->AngularVelocity();
    Vector3 axis = GetTransform().TransformVector(axisToAlign);
    // A spin of 2 radians a second over a 0.02 s step looks about 2.3 degrees ahead.
    float degrees = spin.Magnitude() * DegreesPerRadian * UpdateDeltaTime() * stability;
    return engine::Quaternion::AngleAxis(degrees, spin) * axis;
}

void AxisStabilizer::OnUpdate() {
    float angle = 0;
    Vector3 axis;
    engine::Quaternion::FromToRotation(AxisToAlign(), targetAxis).ToAngleAxis(angle, axis);
    float span = fullAccelerationAngle - zeroAccelerationAngle;
    // The two angles must differ, as their span divides. With the defaults, 90 degrees off gives
    // 0.5, so 90 degrees a second.
    float share = std::clamp((angle - zeroAccelerationAngle) / span, 0.0f, 1.0f);
    float correction = angularAcceleration * TweenUtils::GetEased01Value(share, angularAccelerationEase);
    if (maxAngularAcceleration != 0 && std::abs(correction) > maxAngularAcceleration)
        correction = std::copysign(maxAngularAcceleration, correction);
    Vector3 change = axis.Normalized() * (correction * RadiansPerDegree);
    rigidbody->SetAngularVelocity(occilate ? rigidbody->AngularVelocity() + change : change);
}

REFLECT(AxisStabilizer, UpdateableBehaviour) {
    FIELDS(rigidbody, axisToAlign, targetAxis, zeroAccelerationAngle, fullAccelerationAngle, angularAcceleration,
           angularAccelerationEase, maxAngularAcceleration, stability, occilate);
}

} // namespace octolane
