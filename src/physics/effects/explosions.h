#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "foundation/random/value_ranges.h"
#include "physics/queries/physics_util.h"
#include "tween/records/range_tween_parameters.h"

namespace octolane {

/// A designer's blast: how hard bodies fly out and up by their distance, how they spin, and how long gravity is
/// held off.
struct ExplodeRigidbodiesParameters {
    engine::Vector3 additiveRandomDecalFromCenter{1, 0, 1}; ///< Each body's blast point moves at random within it.
    RangeInterpolation forceFromDistance{0, 1, 1, 0};       ///< Distance onto outward speed, units a second.
    FloatRange randomForceMultiplier{1, 1};
    RangeInterpolation upwardLiftForceFromDistance{0, 1, 0, 1}; ///< Distance onto upward speed, units a second.
    FloatRange angularForce{1, 1};                              ///< Radians a second of random spin.
    /// Share of gravity cancelled each physics step over time; fewer than two keys for none.
    engine::Curve antiGravity;
};

/// May change a body's blast velocity and spin before they are given.
using AddRigidbodyForceAndRotation =
    std::function<void(engine::Rigidbody& rigidbody, engine::Vector3& velocity, engine::Vector3& angularVelocity)>;

namespace PhysicsUtil {

/// Kicks every body away from the point, then holds gravity off along the curve; runs on physics steps.
engine::Routine ExplodeRigidbodies(std::vector<engine::Ref<engine::Rigidbody>> rigidbodies,
                                   engine::Vector3 explosionPosition, ExplodeRigidbodiesParameters parameters,
                                   AddRigidbodyForceAndRotation onAddRigidbodyForceAndRotation);
/// Adds the velocity times the curve, read over 0 to 1, at each physics step for the curve's key span.
engine::Routine SustainCoroutine(engine::Ref<engine::Rigidbody> rigidbody, engine::Vector3 baseVelocity,
                                 engine::Curve curve, std::function<void()> onFixedUpdate);

} // namespace PhysicsUtil

/// Blows apart the bodies under a root, once before its first frame or when asked.
class ExplodeRigidbodies : public engine::Component {
public:
    engine::Vector3 ExplosionPosition() const;
    /// Gathers the bodies again and kicks them.
    void Explode();

    void OnAuthored() override;
    void OnStart() override;

    bool isExplodingAtStart = true;
    engine::Ref<engine::Transform> rigidbodiesRoot;
    EnumerateRigidbodiesOption enumerateRigidbodies = EnumerateRigidbodiesOption::Recursive;
    AutoCreateRigidbodiesOption autoCreateRigidbodies = AutoCreateRigidbodiesOption::CollidersOnly;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies; ///< Those of the last explosion.
    engine::Ref<engine::Transform> explosionCenter;          ///< Its own transform when unset.
    engine::Vector3 decalFromCenter;
    ExplodeRigidbodiesParameters explosion;
    /// Raised for each body before its kick; receivers may change its velocity and spin.
    engine::Event<engine::Rigidbody&, engine::Vector3&, engine::Vector3&> OnAddRigidbodyForceAndRotation;

private:
    engine::Routine ExplodeRoutine();
};

/// Shrinks and fades each fragment of the explosion on its object, then removes the whole object.
class ExplodeRigidbodies_FadeAndScaleOut : public engine::Component {
public:
    void OnWake() override;
    void OnStart() override;
    void OnAddRigidbodyForceAndRotation(engine::Rigidbody& rigidbody, engine::Vector3& velocity,
                                        engine::Vector3& angularVelocity);

    bool isActive = true;
    bool autoDestroyAtEnd = true;
    BaseRangeTweenParameters fragmentOut;
    float fragmentScaleOut = 0; ///< Share of its own scale a fragment ends at.
    engine::Color fragmentColorOut = engine::Color::White();

private:
    engine::Routine DestroyAtEnd();
};

} // namespace octolane
