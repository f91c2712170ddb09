#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// Tuning of the distance law: the speed ramps from 0 at the dead zone's edge to full speed at fullVelocityDistance.
struct MotionUsingDistance {
    float zeroVelocityDistance = 0.0f; ///< Remaining distance at or below which no speed is added.
    float fullVelocityDistance = 1.0f; ///< Remaining distance from which the full speed applies; 0 jumps.
    float velocity = 1.0f;             ///< Full speed, units (or degrees) a second.
    float maxDistance = 0.0f;          ///< Lag beyond which a catch-up term applies; 0 or less means none.
    EaseType ease = EaseType::Linear;  ///< Shape of the speed ramp.

    MotionUsingDistance() = default;
    MotionUsingDistance(float zeroVelocityDistance, float fullVelocityDistance, float velocity, float maxDistance = 0,
                        EaseType ease = EaseType::Linear)
        : zeroVelocityDistance(zeroVelocityDistance), fullVelocityDistance(fullVelocityDistance), velocity(velocity),
          maxDistance(maxDistance), ease(ease) {}

    // One step of the law over the frame's delta time.
    float MoveTowardsOverTime(float value, float targetValue) const;
    engine::Vector3 MoveTowardsOverTime(engine::Vector3 value, engine::Vector3 targetValue) const;
    engine::Vector2 MoveTowardsOverTime(engine::Vector2 value, engine::Vector2 targetValue) const;
    float MoveAngleTowardsOverTime(float value, float targetValue) const;
};

/// Tuning of the spring law; the caller keeps the speed between calls.
struct MotionUsingSpring {
    float minVelocityDistance = 0.0f;   ///< Distance at which the increment is velocityAtMinDistance.
    float maxVelocityDistance = 1.0f;   ///< Distance from which the increment is velocityAtMaxDistance.
    EaseType ease = EaseType::Linear;   ///< Stored with the record; the spring remaps linearly.
    float velocityAtMinDistance = 0.0f; ///< Speed increment a call at or below minVelocityDistance.
    float velocityAtMaxDistance = 1.0f; ///< Speed increment a call at or beyond maxVelocityDistance.
    float dampingStrength = 1.0f;       ///< Fraction of the speed removed a second.
    float maxSpeed = 0.0f;              ///< Speed limit; 0 or less means none.

    /// One step over the frame's delta time; returns the new value.
    float MoveTowardsOverTime(float value, float targetValue, float& velocity) const;
    void ComputeSpringVelocity(float delta, float& velocity, float deltaTime) const;
};

/// An eased mapping of an input range onto an output range.
struct RangeInterpolation {
    float inputMin = 0.0f;
    float inputMax = 1.0f;
    EaseType ease = EaseType::Linear;
    bool isUnclamped = false; ///< Offered only for Linear: then the mapping extrapolates.
    float outputMin = 0.0f;
    float outputMax = 1.0f;

    RangeInterpolation() = default;
    RangeInterpolation(float inputMin, float inputMax, float outputMin = 0, float outputMax = 1,
                       EaseType ease = EaseType::Linear, bool isUnclamped = false)
        : inputMin(inputMin), inputMax(inputMax), ease(ease), isUnclamped(isUnclamped), outputMin(outputMin),
          outputMax(outputMax) {}

    bool isUnclamped_visibility() const { return ease == EaseType::Linear; }
    void CopyFrom(const RangeInterpolation& from) { *this = from; }
    float Convert(float value) const;
};

} // namespace octolane
