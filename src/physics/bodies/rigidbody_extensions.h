#pragma once

#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"

namespace octolane {

/// The turning part of a force that acts at a point of an engine body, and a force sustained along a curve.
namespace RigidbodyExtensions {

/// The change of angular velocity (rad/s) that the force at the world point gives the body in one physics step.
engine::Vector3 ForceToTorque(const engine::Rigidbody& rigidbody, engine::Vector3 force, engine::Vector3 position,
                              engine::ForceMode forceMode);
/// Spins the body as the force at the point would; its linear velocity is left alone.
void AddTorqueFromForceAtPosition(engine::Rigidbody& rigidbody, engine::Vector3 force, engine::Vector3 position,
                                  engine::ForceMode mode);
/// Adds the force times the curve's value to the body's velocity at each physics step, over the curve's key span
/// times the factor, after an optional kick along the force.
engine::Routine AddForceCoroutine(engine::Ref<engine::Rigidbody> rigidbody, engine::Vector3 weightedForceVector,
                                  engine::Curve forceOverTime, float forceOverTimeTimeFactor,
                                  float impulseForceOnEnter);

} // namespace RigidbodyExtensions

} // namespace octolane
