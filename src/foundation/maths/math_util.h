#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"
#include "foundation/maths/angle_domain.h"
#include "foundation/maths/motion_laws.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

using engine::ForceMode;

/// Scalar maths, eased remapping and the frame-rate-independent motion laws. Laws without a delta-time argument read
/// the engine's delta time (the step's inside a physics step).
namespace MathUtil {

inline constexpr float Epsilon = 1e-4f;
inline constexpr float EpsilonSqr = 1e-7f;
inline constexpr double EpsilonDouble = static_cast<double>(1e-10f);

float InterpolateLinearUnclamped(float value, float inputMin, float inputMax, float outputMin, float outputMax);
/// The input is clamped to its range, the eased value is not: overshooting curves leave the output range.
float Interpolate(float value, float inputMin, float inputMax, float outputMin, float outputMax,
                  EaseType ease = EaseType::Linear);
/// Eases the factor, then lerps with a clamped factor.
float EasedLerp(float a, float b, float factor, EaseType ease);
float GetAsFactor(float value, float from, float to);
bool AlmostEqual(float a, float b, float epsilon);
bool AlmostEqual(float a, float b);
bool AlmostZero(float a);
float Distance(float a, float b);
float ClampMagnitude(float value, float magnitude);
/// a when |a| > |b|, else b.
float MaxAbsValue(float a, float b);
/// In 0..m-1 for a positive m.
int Modulo(int x, int m);
/// The index brought into 0..length-1, and the number of whole cycles that took (negative below 0).
int ClampCyclingIndex(int index, int length, int& cycleOffset);
/// Into -180..180 or 0..360, negative angles included.
float ClampAngleInDomain(float angle, AngleDomain targetDomain);

engine::Vector3 FindNearestPointOnInfiniteLine(engine::Vector3 origin, engine::Vector3 direction,
                                               engine::Vector3 point);
engine::Vector2 FindNearestPointOnInfiniteLine(engine::Vector2 origin, engine::Vector2 direction,
                                               engine::Vector2 point);
engine::Vector3 FindNearestPointOnLine(engine::Vector3 origin, engine::Vector3 end, engine::Vector3 point);
engine::Vector2 FindNearestPointOnLine(engine::Vector2 origin, engine::Vector2 end, engine::Vector2 point);
/// The vector's direction with its length clamped; the zero vector stays zero.
engine::Vector3 ClampMagnitudeAtMin(engine::Vector3 vector, float magnitude);
engine::Vector3 ClampMagnitudeAtMax(engine::Vector3 vector, float magnitude);
engine::Vector3 ClampMagnitude(engine::Vector3 vector, float minMagnitude, float maxMagnitude);

float MoveTowardsOverTimeUsingVelocity(float value, float targetValue, float velocity);
/// Advances along from..to so that the whole span takes timeToReach seconds.
float MoveTowardsOverTime(float value, float from, float to, float timeToReach);
engine::Vector3 MoveDirectionTowardsOverTime(engine::Vector3 direction, engine::Vector3 targetDirection,
                                             float timeToReach);
engine::Quaternion MoveRotationTowards(engine::Quaternion rotation, engine::Quaternion targetRotation,
                                       float maxAngleDelta);
engine::Quaternion MoveRotationTowardsOverTime(engine::Quaternion rotation, engine::Quaternion targetRotation,
                                               float angularSpeed, float deltaTime);
engine::Quaternion MoveRotationTowardsOverTime(engine::Quaternion rotation, engine::Quaternion targetRotation,
                                               float angularSpeed);
engine::Quaternion MoveRotationTowardsOverTimeUsingDistance(engine::Quaternion rotation,
                                                            engine::Quaternion targetRotation,
                                                            const MotionUsingDistance& motion);

/// The fraction of the remaining difference to cover in this step. A delta time of 0 gives 0.
float ComputeDeltaFactorUsingDistance(float delta, float deltaTime, float zeroVelocityDistance,
                                      float fullVelocityDistance, EaseType ease, float fullvelocity,
                                      float maxDistance = -1);
float MoveTowardsOverTimeUsingDistance(float currentValue, float targetValue, float deltaTime,
                                       float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                       float fullvelocity, float maxDistance = -1);
engine::Vector3 MoveTowardsOverTimeUsingDistance(engine::Vector3 currentValue, engine::Vector3 targetValue,
                                                 float deltaTime, float zeroVelocityDistance,
                                                 float fullVelocityDistance, EaseType ease, float fullvelocity,
                                                 float maxDistance = -1);
engine::Vector2 MoveTowardsOverTimeUsingDistance(engine::Vector2 currentValue, engine::Vector2 targetValue,
                                                 float deltaTime, float zeroVelocityDistance,
                                                 float fullVelocityDistance, EaseType ease, float fullvelocity,
                                                 float maxDistance = -1);
float MoveTowardsOverTimeUsingDistance(float currentValue, float targetValue, float deltaTime,
                                       const MotionUsingDistance& motion);
engine::Vector3 MoveTowardsOverTimeUsingDistance(engine::Vector3 currentValue, engine::Vector3 targetValue,
                                                 float deltaTime, const MotionUsingDistance& motion);
engine::Vector2 MoveTowardsOverTimeUsingDistance(engine::Vector2 currentValue, engine::Vector2 targetValue,
                                                 float deltaTime, const MotionUsingDistance& motion);
/// The shorter way round; the result is not wrapped into any domain.
float MoveAngleTowardsOverTimeUsingDistance(float currentAngle, float targetAngle, float deltaTime,
                                            float zeroVelocityDistance, float fullVelocityDistance, EaseType ease,
                                            float fullvelocity, float maxDistance = -1);
float MoveAngleTowardsOverTimeUsingDistance(float currentAngle, float targetAngle, float deltaTime,
                                            const MotionUsingDistance& motion);

/// Updates the caller's speed by one step of the spring law. The increment is not scaled by the delta time.
void ComputeVelocityUsingSpring(float delta, float deltaTime, float& velocity, float minVelocityDistance,
                                float maxVelocityDistance, EaseType ease, float minVelocity, float maxVelocity,
                                float dampingStrength, float maxSpeed = 0);
void ComputeVelocityUsingSpring(float delta, float deltaTime, float& velocity, const MotionUsingSpring& motion);
float MoveTowardsOverTimeUsingSpring(float currentValue, float targetValue, float& velocity, float minVelocityDistance,
                                     float maxVelocityDistance, EaseType ease, float minVelocity, float maxVelocity,
                                     float dampingStrength, float maxSpeed = 0);
float MoveTowardsOverTimeUsingSpring(float currentValue, float targetValue, float& velocity,
                                     const MotionUsingSpring& motion);

void ApplyDrag(engine::Vector3& velocity, float drag, float deltaTime);
void ApplyDrag(engine::Vector3& velocity, float drag);
void ApplyDrag(float& velocity, float drag, float deltaTime);
void ApplyDrag(float& velocity, float drag);

inline constexpr float DefaultMass = 0.001f;
void AddForce(engine::Vector3& velocity, engine::Vector3 force, ForceMode mode, float deltaTime, float mass);
void AddForce(engine::Vector3& velocity, engine::Vector3 force, ForceMode mode, float deltaTime);
void AddForce(engine::Vector3& velocity, engine::Vector3 force, ForceMode mode);
/// Turns a part of the velocity, growing with the transfer rate, into newDirection (used as given).
void TransferVelocity(engine::Vector3& velocity, engine::Vector3 newDirection, float velocityTransfer);

/// The engine's delta time as the laws read it.
float FrameDelta();

} // namespace MathUtil
} // namespace octolane
