/*
 * Maps values between ranges, wraps indices and angles, finds nearest points on lines, and moves
 * values, vectors and rotations toward targets a step at a time. Distance-based motion goes
 * through ComputeDeltaFactorUsingDistance, which yields the share of the remaining way to cover,
 * so numbers, vectors and angles follow one speed rule. Spring motion instead keeps a velocity
 * that the caller owns and passes back in on the next call. Functions without a deltaTime
 * parameter that need one read it from FrameDelta, so they suit one call per frame; the others
 * take the caller's own step.
 */
#include "foundation/maths/math_util.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace octolane::MathUtil {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace Mathf = engine::Mathf;

float FrameDelta() { return static_cast<float>(engine::Time::Delta()); }

float InterpolateLinearUnclamped(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    // Values outside the input range extrapolate: 15 mapped from 0..10 to 0..100 gives 150. The
    // input bounds must differ, as their difference is the divisor.
    return outputMin + ((value - inputMin) / (inputMax - inputMin)) * (outputMax - outputMin);
}

float Interpolate(float value, float inputMin, float inputMax, float outputMin, float outputMax, EaseType ease) {
    // The factor is clamped before easing, so input beyond the range stays at the end values. An
    // inverted input range works too: 8 between 10 and 0 gives 0.2.
    float factor = Mathf::Clamp01((value - inputMin) / (inputMax - inputMin));
    return outputMin + (outputMax - outputMin) * TweenUtils::GetEased01Value(factor, ease);
}

float EasedLerp(float a, float b, float factor, EaseType ease) {
    return Mathf::Lerp(a, b, TweenUtils::GetEased01Value(factor, ease));
}

// Not clamped: a value before from gives a negative factor and one past to gives more than 1. The
// two bounds must differ.
float GetAsFactor(float value, float from, float to) { return (value - from) / (to - from); }

// The comparison is strict, so an epsilon of 0 makes even equal values fail.
bool AlmostEqual(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

bool AlmostEqual(float a, float b) { return AlmostEqual(a, b, Epsilon); }

bool AlmostZero(float a) { return std::fabs(a) < Epsilon; }

float Distance(float a, float b) { return std::fabs(a - b); }

float ClampMagnitude(float value, float magnitude) {
    return std::fabs(value) > magnitude ? Mathf::Sign(value) * magnitude : value;
}

// Returns the argument with its sign, not its absolute value; on equal size b wins.
float MaxAbsValue(float a, float b) { return std::fabs(a) > std::fabs(b) ? a : b; }

int Modulo(int x, int m) {
    int remainder = x % m;
    // The C++ remainder takes the sign of x, so a negative one is lifted by m: -1 with m = 5 gives
    // 4. This holds for positive m.
    return remainder < 0 ? remainder + m : remainder;
}

int ClampCyclingIndex(int index, int length, int& cycleOffset) {
    int cycles = index / length;
    // Integer division truncates toward zero; this step turns it into a floor so that the returned
    // index is never negative for a positive length. Index -1 with length 5 gives cycle -1 and
    // index 4, while 7 gives cycle 1 and index 2. The length must not be 0.
    if (index % length != 0 && (index < 0) != (length < 0)) --cycles;
    cycleOffset = cycles;
    return index - cycles * length;
}

float ClampAngleInDomain(float angle, AngleDomain targetDomain) {
    auto wrap360 = [](float a) {
        float wrapped = std::fmod(a, 360.0f);
        if (wrapped < 0) wrapped += 360.0f;
        // Adding 360 to a tiny negative remainder can round to exactly 360, which would break the
        // half-open range, so it becomes 0.
        return wrapped >= 360.0f ? 0.0f : wrapped;
    };
    // Shifting by 180 before and after the wrap reuses the 0..360 case: 190 becomes 370, wraps to
    // 10 and ends as -170. The upper end is excluded, so 180 comes out as -180.
    if (targetDomain == AngleDomain::FromMinus180To180) return wrap360(angle + 180.0f) - 180.0f;
    return wrap360(angle);
}

Vector3 FindNearestPointOnInfiniteLine(Vector3 origin, Vector3 direction, Vector3 point) {
    // The direction may have any length other than zero, since the projection below needs a unit
    // vector.
    Vector3 n = direction.Normalized();
    return origin + n * Vector3::Dot(point - origin, n);
}

Vector2 FindNearestPointOnInfiniteLine(Vector2 origin, Vector2 direction, Vector2 point) {
    Vector2 n = direction.Normalized();
    return origin + n * Vector2::Dot(point - origin, n);
}

Vector3 FindNearestPointOnLine(Vector3 origin, Vector3 end, Vector3 point) {
    Vector3 chord = end - origin;
    Vector3 n = chord.Normalized();
    // Clamping the distance along the chord keeps the result between the ends. From (0,0,0) to
    // (4,0,0), the point (6,3,0) projects to 6 and is held at 4, the end itself.
    return origin + n * Mathf::Clamp(Vector3::Dot(point - origin, n), 0.0f, chord.Magnitude());
}

Vector2 FindNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point) {
    Vector2 chord = end - origin;
    Vector2 n = chord.Normalized();
    return origin + n * Mathf::Clamp(Vector2::Dot(point - origin, n), 0.0f, chord.Magnitude());
}

Vector3 ClampMagnitudeAtMin(Vector3 vector, float magnitude) {
    // The direction is kept and only the length is raised to the minimum, so longer vectors pass
    // through with their length unchanged.
    return vector.Normalized() * Mathf::Max(vector.Magnitude(), magnitude);
}

Vector3 ClampMagnitudeAtMax(Vector3 vector, float magnitude) {
    return vector.Normalized() * Mathf::Min(vector.Magnitude(), magnitude);
}

Vector3 ClampMagnitude(Vector3 vector, float minMagnitude, float maxMagnitude) {
    return vector.Normalized() * Mathf::Clamp(vector.Magnitude(), minMagnitude, maxMagnitude);
}

float MoveTowardsOverTimeUsingVelocity(float value, float targetValue, float velocity) {
    return Mathf::MoveTowards(value, targetValue, FrameDelta() * velocity);
}

float MoveTowardsOverTime(float value, float from, float to, float timeToReach) {
    if (timeToReach <= 0) return to;
    // Progress is read back from where value lies between from and to, so no timer is needed, but
    // the caller must feed in the previous result and the two ends must differ. From 0 to 10 in 2
    // seconds, value 4 with a 0.1 second frame goes from 0.4 to 0.45, giving 4.5.
    return Mathf::Lerp(from, to, Mathf::Clamp01((value - from) / (to - from) + FrameDelta() / timeToReach));
}

Vector3 MoveDirectionTowardsOverTime(Vector3 direction, Vector3 targetDirection, float timeToReach) {
    if (timeToReach <= 0) return targetDirection;
    // The share applies to the turn still left, not to the original one: a 0.1 second frame with
    // timeToReach 0.5 covers a fifth of the remaining angle, so the steps shrink near the target.
    return Vector3::Slerp(direction, targetDirection, Mathf::Clamp01(FrameDelta() / timeToReach));
}

namespace {

// Turns rotation toward target by the angle that the step function gives for the whole remaining angle.
template <class Step>
Quaternion TurnTowards(Quaternion rotation, Quaternion targetRotation, Step step) {
    // The difference is expressed in the local frame of rotation, which is why the partial turn is
    // multiplied on the right below.
    Quaternion relative = Quaternion::Inverse(rotation) * targetRotation;
    float angle = 0;
    Vector3 axis;
    relative.ToAngleAxis(angle, axis);
    return rotation * Quaternion::AngleAxis(step(angle), axis);
}

} // namespace

Quaternion MoveRotationTowards(Quaternion rotation, Quaternion targetRotation, float maxAngleDelta) {
    return TurnTowards(rotation, targetRotation,
                       [&](float angle) { return Mathf::MoveTowardsAngle(0, angle, maxAngleDelta); });
}

Quaternion MoveRotationTowardsOverTime(Quaternion rotation, Quaternion targetRotation, float angularSpeed,
                                       float deltaTime) {
    // The speed is in degrees per second; the product is the largest angle this one step may turn.
    return MoveRotationTowards(rotation, targetRotation, angularSpeed * deltaTime);
}

Quaternion MoveRotationTowardsOverTime(Quaternion rotation, Quaternion targetRotation, float angularSpeed) {
    return MoveRotationTowards(rotation, targetRotation, FrameDelta() * angularSpeed);
}

Quaternion MoveRotationTowardsOverTimeUsingDistance(Quaternion rotation, Quaternion targetRotation,
                                                    const MotionUsingDistance& motion) {
    float deltaTime = FrameDelta();
    // The turn is treated as an angle going from 0 to the remaining one, so rotations follow the
    // same distance rule as plain angles.
    return TurnTowards(rotation, targetRotation,
                       [&](float angle) { return MoveAngleTowardsOverTimeUsingDistance(0, angle, deltaTime, motion); });
}

float ComputeDeltaFactorUsingDistance(float delta, float deltaTime, float zeroVelocityDistance,
                                      float fullVelocityDistance, EaseType ease, float fullvelocity,
                                      float maxDistance) {
    // This test must come first, because the distance is a divisor further down.
    if (delta == 0) return 0;
    // A full-speed distance of 0 means no easing at all: the whole way is covered in one call,
    // even when deltaTime is 0.
    if (fullVelocityDistance == 0) return 1;
    // No time passes, so nothing moves; the lag term below would divide by it.
    if (deltaTime == 0) return 0;
    float distance = std::fabs(delta);
    float speed = 0;
    float ramped = distance;
    if (maxDistance > 0 && distance > maxDistance) {
        // The excess is divided by the distance twice: the lag shrinks faster than the ramp alone would make it.
        speed = ((distance - maxDistance) / deltaTime) / distance;
        ramped = maxDistance;
    }
    // Within zeroVelocityDistance nothing is added, so the value comes to rest at that distance
    // rather than on the target.
    if (ramped > zeroVelocityDistance)
        speed += Interpolate(ramped, zeroVelocityDistance, fullVelocityDistance, 0, fullvelocity, ease);
    // The speed becomes a share of the remaining distance, and the clamp stops a long step from
    // overshooting. Distance 5, linear ramp 0..10, full velocity 20 and no maxDistance give speed
    // 10; over 0.1 seconds that is 1 unit, a factor of 0.2.
    return Mathf::Clamp01(speed * deltaTime / distance);
}

float MoveTowardsOverTimeUsingDistance(float currentValue, float targetValue, float deltaTime,
                                       float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                       float fullvelocity, float maxDistance) {
    float delta = targetValue - currentValue;
    return currentValue + delta * ComputeDeltaFactorUsingDistance(delta, deltaTime, zeroVelocityDistance,
                                                                  fullVelocityDistance, ease, fullvelocity,
                                                                  maxDistance);
}

namespace {

template <class V>
V MoveVectorUsingDistance(V currentValue, V targetValue, float deltaTime, float zeroVelocityDistance,
                          float fullVelocityDistance, EaseType ease, float fullvelocity, float maxDistance) {
    V delta = targetValue - currentValue;
    // The speed depends on the length of the difference, and one factor scales all its components,
    // so the path is a straight line to the target instead of each axis easing by itself.
    return currentValue + delta * ComputeDeltaFactorUsingDistance(delta.Magnitude(), deltaTime, zeroVelocityDistance,
                                                                  fullVelocityDistance, ease, fullvelocity,
                                                                  maxDistance);
}

} // namespace

Vector3 MoveTowardsOverTimeUsingDistance(Vector3 currentValue, Vector3 targetValue, float deltaTime,
                                         float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                         float fullvelocity, float maxDistance) {
    return MoveVectorUsingDistance(currentValue, targetValue, deltaTime, zeroVelocityDistance, fullVelocityDistance,
                                   ease, fullvelocity, maxDistance);
}

Vector2 MoveTowardsOverTimeUsingDistance(Vector2 currentValue, Vector2 targetValue, float deltaTime,
                                         float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                         float fullvelocity, float maxDistance) {
    return MoveVectorUsingDistance(currentValue, targetValue, deltaTime, zeroVelocityDistance, fullVelocityDistance,
                                   ease, fullvelocity, maxDistance);
}

float MoveTowardsOverTimeUsingDistance(float currentValue, float targetValue, float deltaTime,
                                       const MotionUsingDistance& m) {
    return MoveTowardsOverTimeUsingDistance(currentValue, targetValue, deltaTime, m.zeroVelocityDistance,
                                            m.fullVelocityDistance, m.ease, m.velocity, m.maxDistance);
}

Vector3 MoveTowardsOverTimeUsingDistance(Vector3 currentValue, Vector3 targetValue, float deltaTime,
                                         const MotionUsingDistance& m) {
    return MoveTowardsOverTimeUsingDistance(currentValue, targetValue, deltaTime, m.zeroVelocityDistance,
                                            m.fullVelocityDistance, m.ease, m.velocity, m.maxDistance);
}

Vector2 MoveTowardsOverTimeUsingDistance(Vector2 currentValue, Vector2 targetValue, float deltaTime,
                                         const MotionUsingDistance& m) {
    return MoveTowardsOverTimeUsingDistance(currentValue, targetValue, deltaTime, m.zeroVelocityDistance,
                                            m.fullVelocityDistance, m.ease, m.velocity, m.maxDistance);
}

float MoveAngleTowardsOverTimeUsingDistance(float currentAngle, float targetAngle, float deltaTime,
                                            float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                            float fullvelocity, float maxDistance) {
    // DeltaAngle picks the shorter way round: from 350 to 10 the difference is 20, not -340. The
    // result is not wrapped again, so it may pass 360.
    float delta = (currentAngle + Mathf::DeltaAngle(currentAngle, targetAngle)) - currentAngle;
    return currentAngle + ComputeDeltaFactorUsingDistance(delta, deltaTime, zeroVelocityDistance, fullVelocityDistance,
                                                          ease, fullvelocity, maxDistance) *
                              delta;
}

float MoveAngleTowardsOverTimeUsingDistance(float currentAngle, float targetAngle, float deltaTime,
                                            const MotionUsingDistance& m) {
    return MoveAngleTowardsOverTimeUsingDistance(currentAngle, targetAngle, deltaTime, m.zeroVelocityDistance,
                                                 m.fullVelocityDistance, m.ease, m.velocity, m.maxDistance);
}

void ComputeVelocityUsingSpring(float delta, float deltaTime, float& velocity, float minVelocityDistance,
                                float maxVelocityDistance, EaseType /*ease*/, float minVelocity, float maxVelocity,
                                float dampingStrength, float maxSpeed) {
    // The pull depends on the size of the gap and is limited to the two velocities, since
    // Interpolate clamps; the direction comes from the sign of delta on the next line.
    float increment = Interpolate(std::fabs(delta), minVelocityDistance, maxVelocityDistance, minVelocity, maxVelocity,
                                  EaseType::Linear);
    velocity += increment * Mathf::Sign(delta);
    float damp = velocity * dampingStrength * deltaTime;
    // Damping can at most cancel the velocity, never reverse it. Velocity 4, strength 20 and 0.1
    // seconds would remove 8; the cap makes that 4 and leaves 0.
    if (std::fabs(damp) > std::fabs(velocity)) damp = std::fabs(velocity) * Mathf::Sign(damp);
    velocity -= damp;
    // The speed limit comes last, so it holds for the velocity handed back; a maxSpeed of 0 or
    // less turns it off.
    if (maxSpeed > 0 && std::fabs(velocity) > maxSpeed) velocity = Mathf::Sign(velocity) * maxSpeed;
}

void ComputeVelocityUsingSpring(float delta, float deltaTime, float& velocity, const MotionUsingSpring& m) {
    ComputeVelocityUsingSpring(delta, deltaTime, velocity, m.minVelocityDistance, m.maxVelocityDistance, m.ease,
                               m.velocityAtMinDistance, m.velocityAtMaxDistance, m.dampingStrength, m.maxSpeed);
}

float MoveTowardsOverTimeUsingSpring(float currentValue, float targetValue, float& velocity, float minVelocityDistance,
                                     float maxVelocityDistance, EaseType ease, float minVelocity, float maxVelocity,
                                     float dampingStrength, float maxSpeed) {
    float deltaTime = FrameDelta();
    // The velocity is updated before it moves the value, so this step already uses the new one. It
    // persists in the caller's variable, which lets the value swing past the target and return;
    // each moving value needs its own.
    ComputeVelocityUsingSpring(targetValue - currentValue, deltaTime, velocity, minVelocityDistance,
                               maxVelocityDistance, ease, minVelocity, maxVelocity, dampingStrength, maxSpeed);
    return currentValue + velocity * deltaTime;
}

float MoveTowardsOverTimeUsingSpring(float currentValue, float targetValue, float& velocity,
                                     const MotionUsingSpring& m) {
    return MoveTowardsOverTimeUsingSpring(currentValue, targetValue, velocity, m.minVelocityDistance,
                                          m.maxVelocityDistance, m.ease, m.velocityAtMinDistance,
                                          m.velocityAtMaxDistance, m.dampingStrength, m.maxSpeed);
}

// The clamp keeps strong drag from flipping the direction: drag 2 over 0.1 seconds keeps 0.8 of
// the velocity, while drag 20 would give -1 and stops it at 0 instead.
void ApplyDrag(Vector3& velocity, float drag, float deltaTime) { velocity *= Mathf::Clamp01(1 - drag * deltaTime); }
void ApplyDrag(Vector3& velocity, float drag) { ApplyDrag(velocity, drag, FrameDelta()); }
void ApplyDrag(float& velocity, float drag, float deltaTime) { velocity *= Mathf::Clamp01(1 - drag * deltaTime); }
void ApplyDrag(float& velocity, float drag) { ApplyDrag(velocity, drag, FrameDelta()); }

void AddForce(Vector3& velocity, Vector3 force, ForceMode mode, float deltaTime, float mass) {
    // Force and Acceleration build up over time and are scaled by deltaTime, while Impulse and
    // VelocityChange act at once. Only Force and Impulse divide by the mass, which must not be 0
    // for them. Force 10, mass 2 and 0.1 seconds add 0.5 as Force, 5 as Impulse, 10 as
    // VelocityChange and 1 as Acceleration.
    switch (mode) {
    case ForceMode::Force: velocity += (force * deltaTime) / mass; break;
    case ForceMode::Impulse: velocity += force / mass; break;
    case ForceMode::VelocityChange: velocity += force; break;
    case ForceMode::Acceleration: velocity += force * deltaTime; break;
    }
}

void AddForce(Vector3& velocity, Vector3 force, ForceMode mode, float deltaTime) {
    AddForce(velocity, force, mode, deltaTime, DefaultMass);
}

void AddForce(Vector3& velocity, Vector3 force, ForceMode mode) {
    AddForce(velocity, force, mode, FrameDelta(), DefaultMass);
}

void TransferVelocity(Vector3& velocity, Vector3 newDirection, float velocityTransfer) {
    float k = Mathf::Clamp01(FrameDelta() * velocityTransfer);
    // A share k of the speed is redirected and the rest keeps its old course, so newDirection
    // should have unit length. Velocity (10,0,0) toward (0,0,1) with k = 0.25 gives (7.5,0,2.5);
    // at k = 1 the whole speed has changed direction.
    velocity = newDirection * (k * velocity.Magnitude()) + velocity * (1 - k);
}

} // namespace octolane::MathUtil
