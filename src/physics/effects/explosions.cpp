/*
 * Kicks a group of bodies away from a point, then can hold gravity off them for a while.
 * ExplodeRigidbodies gathers the bodies and runs the shared routine, which offers each body's
 * velocity and spin to listeners before applying them. ExplodeRigidbodies_FadeAndScaleOut uses
 * that event to start a shrink and a fade on each fragment, and takes over the moment of the blast
 * so that it is subscribed first.
 */
#include "physics/effects/explosions.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tweening/transform_shortcuts.h"
#include "foundation/vectors/vector3_util.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {

using engine::Rigidbody;
using engine::Vector3;

namespace {

// A fragment that shrinks for 2 seconds finishes its colour change after 1.
constexpr float ColorShareOfFade = 0.5f;

/// Seconds after a number of physics steps, multiplied out so that sums of steps do not fall short of a span.
float AfterSteps(int steps) { return static_cast<float>(steps * engine::Time::FixedDelta()); }

// The time between the first and last key, not the last key's time: keys at 0.5 and 2 give 1.5.
float KeySpan(const engine::Curve& curve) {
    auto keys = curve.Keys();
    return keys.size() > 1 ? keys.back().time - keys.front().time : 0;
}

void AddExplosionForceAndRotation(Rigidbody& rigidbody, Vector3 explosionCenter,
                                  const ExplodeRigidbodiesParameters& explosion,
                                  const AddRigidbodyForceAndRotation& onAddRigidbodyForceAndRotation) {
    // Drawn anew for each body, so neighbours do not fly out in one regular pattern.
    Vector3 shift = explosion.additiveRandomDecalFromCenter.SqrMagnitude() < 1e-10f
                        ? Vector3::Zero()
                        : Vector3Util::GetRandomVector(explosion.additiveRandomDecalFromCenter);
    Vector3 offset = rigidbody.GetTransform().Position() - (explosionCenter + shift);
    float distance = offset.Magnitude();
    float speed = explosion.forceFromDistance.Convert(distance);
    // The random factor scales the outward speed only; the lift follows distance alone.
    speed *= explosion.randomForceMultiplier.GetValue();
    float lift = explosion.upwardLiftForceFromDistance.Convert(distance);
    Vector3 velocity = offset.Normalized() * speed + Vector3::Up() * lift;
    Vector3 spin = Vector3Util::GetRandomVector(1.0f);
    spin *= explosion.angularForce.GetValue();
    // Listeners see the blast's own share, not the body's total velocity, and what they leave in
    // both vectors is added below.
    if (onAddRigidbodyForceAndRotation) onAddRigidbodyForceAndRotation(rigidbody, velocity, spin);
    rigidbody.SetVelocity(rigidbody.Velocity() + velocity);
    // The cap on spin is lifted first, otherwise the engine could clip the new angular velocity.
    // It stays lifted after the blast.
    rigidbody.SetMaxAngularVelocity(std::numeric_limits<float>::max());
    rigidbody.SetAngularVelocity(rigidbody.AngularVelocity() + spin);
}

} // namespace

engine::Routine PhysicsUtil::ExplodeRigidbodies(std::vector<engine::Ref<Rigidbody>> rigidbodies,
                                                Vector3 explosionPosition, ExplodeRigidbodiesParameters parameters,
                                                AddRigidbodyForceAndRotation onAddRigidbodyForceAndRotation) {
    for (const engine::Ref<Rigidbody>& ref : rigidbodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        // A kinematic body does not respond to velocity or forces, so it is released before the
        // kick.
        body->SetIsKinematic(false);
        AddExplosionForceAndRotation(*body, explosionPosition, parameters, onAddRigidbodyForceAndRotation);
    }
    float span = KeySpan(parameters.antiGravity);
    // Without a usable curve the routine ends here, with all the kicks already given.
    if (span <= 0) co_return;
    // The share is a velocity change a step, not scaled by the step: one step's length cancels gravity.
    for (int steps = 0; AfterSteps(steps) < span; ++steps) {
        // With gravity at -10 and a step of 0.02, gravity takes 0.2 units a second each step; a
        // curve value of 0.02 gives back 10 * 0.02 = 0.2 and the body coasts.
        Vector3 change = -engine::Physics::Gravity() * parameters.antiGravity.Evaluate(AfterSteps(steps));
        // Each reference is read again every step, because bodies may be destroyed while the
        // routine waits.
        for (const engine::Ref<Rigidbody>& ref : rigidbodies)
            if (Rigidbody* body = ref.Get()) body->AddForce(change, engine::ForceMode::VelocityChange);
        co_await engine::NextPhysicsStep();
    }
}

engine::Routine PhysicsUtil::SustainCoroutine(engine::Ref<Rigidbody> rigidbody, Vector3 baseVelocity,
                                              engine::Curve curve, std::function<void()> onFixedUpdate) {
    float span = KeySpan(curve);
    // Counting from 1 makes the last pass read the curve at 1. A span of 0.1 with a step of 0.02
    // gives shares 0.2, 0.4, 0.6, 0.8 and 1. A span of 0 runs no pass, so the division below is
    // not reached.
    for (int steps = 1; AfterSteps(steps - 1) < span; ++steps) {
        // The cap matters when the span is no whole number of steps: 0.05 with a step of 0.02
        // gives 0.4, 0.8 and then 1.2, cut to 1.
        float share = std::min(AfterSteps(steps) / span, 1.0f);
        rigidbody->SetVelocity(rigidbody->Velocity() + baseVelocity * curve.Evaluate(share));
        if (onFixedUpdate) onFixedUpdate();
        co_await engine::NextPhysicsStep();
    }
}

Vector3 ExplodeRigidbodies::ExplosionPosition() const {
    const engine::Transform& center = explosionCenter ? *explosionCenter : GetTransform();
    // The offset is added along world axes and does not turn with the centre.
    return center.Position() + decalFromCenter;
}

void ExplodeRigidbodies::OnAuthored() { rigidbodiesRoot = &GetTransform(); }

void ExplodeRigidbodies::OnStart() {
    if (isExplodingAtStart) Explode();
}

void ExplodeRigidbodies::Explode() {
    if (!rigidbodiesRoot) rigidbodiesRoot = &GetTransform();
    StartRoutine(ExplodeRoutine());
}

engine::Routine ExplodeRigidbodies::ExplodeRoutine() {
    rigidbodies.clear();
    // Depending on `autoCreateRigidbodies`, this walk may also add bodies to objects that have
    // none.
    for (Rigidbody* body :
         PhysicsUtil::EnumerateRigidbodies(*rigidbodiesRoot, enumerateRigidbodies, autoCreateRigidbodies))
        rigidbodies.emplace_back(body);
    engine::Ref<ExplodeRigidbodies> self = this;
    // The routine takes its own copy of the list and settings, so another Explode can refill
    // `rigidbodies` while an earlier blast still holds gravity off.
    co_await PhysicsUtil::ExplodeRigidbodies(rigidbodies, ExplosionPosition(), explosion,
                                             [self](Rigidbody& body, Vector3& velocity, Vector3& spin) {
                                                 // A listener may destroy this component during the
                                                 // kicks; the event is then no longer raised.
                                                 if (self)
                                                     self->OnAddRigidbodyForceAndRotation.Raise(body, velocity, spin);
                                             });
}

void ExplodeRigidbodies_FadeAndScaleOut::OnWake() {
    if (!isActive) return;
    ExplodeRigidbodies& explosion = *GetComponent<ExplodeRigidbodies>();
    explosion.OnAddRigidbodyForceAndRotation.Add(this,
                                                 &ExplodeRigidbodies_FadeAndScaleOut::OnAddRigidbodyForceAndRotation);
    // The explosion must not fire by itself, because this component's OnStart sets it off; leaving
    // the flag on would blast twice. Needs an ExplodeRigidbodies on the same object.
    explosion.isExplodingAtStart = false;
}

void ExplodeRigidbodies_FadeAndScaleOut::OnStart() {
    if (!isActive) return;
    if (autoDestroyAtEnd) StartRoutine(DestroyAtEnd());
    GetComponent<ExplodeRigidbodies>()->Explode();
}

// Called once for each body as it is kicked. One delay and one duration are drawn for the fragment
// and used for both tweens, so shrink and fade begin together.
void ExplodeRigidbodies_FadeAndScaleOut::OnAddRigidbodyForceAndRotation(Rigidbody& rigidbody, Vector3&, Vector3&) {
    float delay = fragmentOut.delay.GetValue();
    float duration = fragmentOut.duration.GetValue();
    engine::Transform& fragment = rigidbody.GetTransform();
    // The target is relative to the present scale: a fragment at 2 with `fragmentScaleOut` 0.5
    // ends at 1, and with 0 it shrinks to nothing.
    TweenExtensions::eases(
        TweenExtensions::delays(
            engine::TransformTween::ScaleTo(fragment, duration, fragment.LocalScale() * fragmentScaleOut), delay),
        fragmentOut.ease);
    auto* renderer = rigidbody.GetComponent<engine::MeshRenderer>();
    engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    // A fragment without a renderer, a material or the main colour property still shrinks, but
    // does not fade.
    if (!material || !material->HasProperty(TweenExtensions::MainColorName)) return;
    TweenExtensions::eases(
        TweenExtensions::delays(TweenExtensions::colorTo(*material, duration * ColorShareOfFade, fragmentColorOut),
                                delay),
        fragmentOut.ease);
}

engine::Routine ExplodeRigidbodies_FadeAndScaleOut::DestroyAtEnd() {
    // Waits for the longest draw possible, so no fragment is cut short: delays up to 1 and
    // durations up to 2 give 3 seconds.
    co_await engine::Seconds(fragmentOut.delay.max + fragmentOut.duration.max);
    Destroy(Object());
}

REFLECT_STRUCT(ExplodeRigidbodiesParameters) {
    FIELDS(additiveRandomDecalFromCenter, forceFromDistance, randomForceMultiplier, upwardLiftForceFromDistance,
           angularForce, antiGravity);
}
REFLECT(ExplodeRigidbodies, engine::Component) {
    FIELDS(isExplodingAtStart, rigidbodiesRoot, enumerateRigidbodies, autoCreateRigidbodies, rigidbodies,
           explosionCenter, decalFromCenter, explosion);
}
REFLECT(ExplodeRigidbodies_FadeAndScaleOut, engine::Component) {
    FIELDS(isActive, autoDestroyAtEnd, fragmentOut, fragmentScaleOut, fragmentColorOut);
}
REFLECT_ENUM(EnumerateRigidbodiesOption, FirstLevelChild, Recursive);
REFLECT_ENUM(AutoCreateRigidbodiesOption, No, CollidersOnly, AnyGameObjects);

} // namespace octolane
