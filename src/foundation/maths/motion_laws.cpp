/*
 * Steps values towards targets and remaps ranges from tuning records, and registers those records'
 * fields for reflection. Each call hands its record to MathUtil, which does the arithmetic, so the
 * records stay unchanged. The distance methods supply the frame's delta time themselves; the
 * spring's speed stays with the caller, who passes the same variable again on the next step.
 */
#include "foundation/maths/motion_laws.h"

#include "engine/core/reflection.h"
#include "foundation/maths/math_util.h"

namespace octolane {

REFLECT_STRUCT(MotionUsingDistance) { FIELDS(zeroVelocityDistance, fullVelocityDistance, velocity, maxDistance, ease); }
REFLECT_STRUCT(MotionUsingSpring) {
    FIELDS(minVelocityDistance, maxVelocityDistance, ease, velocityAtMinDistance, velocityAtMaxDistance,
           dampingStrength, maxSpeed);
}
REFLECT_STRUCT(RangeInterpolation) { FIELDS(inputMin, inputMax, ease, isUnclamped, outputMin, outputMax); }

float MotionUsingDistance::MoveTowardsOverTime(float value, float targetValue) const {
    return MathUtil::MoveTowardsOverTimeUsingDistance(value, targetValue, MathUtil::FrameDelta(), *this);
}

engine::Vector3 MotionUsingDistance::MoveTowardsOverTime(engine::Vector3 value, engine::Vector3 targetValue) const {
    return MathUtil::MoveTowardsOverTimeUsingDistance(value, targetValue, MathUtil::FrameDelta(), *this);
}

engine::Vector2 MotionUsingDistance::MoveTowardsOverTime(engine::Vector2 value, engine::Vector2 targetValue) const {
    return MathUtil::MoveTowardsOverTimeUsingDistance(value, targetValue, MathUtil::FrameDelta(), *this);
}

// Going from 350 to 10 climbs through 360 instead of falling by 340.
float MotionUsingDistance::MoveAngleTowardsOverTime(float value, float targetValue) const {
    return MathUtil::MoveAngleTowardsOverTimeUsingDistance(value, targetValue, MathUtil::FrameDelta(), *this);
}

float MotionUsingSpring::MoveTowardsOverTime(float value, float targetValue, float& velocity) const {
    return MathUtil::MoveTowardsOverTimeUsingSpring(value, targetValue, velocity, *this);
}

// Changes only the speed; the caller moves the value.
void MotionUsingSpring::ComputeSpringVelocity(float delta, float& velocity, float deltaTime) const {
    MathUtil::ComputeVelocityUsingSpring(delta, deltaTime, velocity, *this);
}

float RangeInterpolation::Convert(float value) const {
    // With input 0..1 and output 0..10, 1.5 gives 15 here but 10 through the clamped linear path.
    // A curved ease clamps its input even when isUnclamped is set.
    if (ease == EaseType::Linear && isUnclamped)
        return MathUtil::InterpolateLinearUnclamped(value, inputMin, inputMax, outputMin, outputMax);
    return MathUtil::Interpolate(value, inputMin, inputMax, outputMin, outputMax, ease);
}

} // namespace octolane
