/*
 * Pushes a body while it is inside a trigger zone and fades the push once it has left. Entering a
 * zone starts a routine that sets the current push; leaving only clears the stored zone, which the
 * routine checks between physics steps to know when the fade begins. The push reaches the velocity
 * only through ApplyUpdate.
 */
#include "physics/effects/force_field.h"

#include "app/routines/behaviour_extensions.h"
#include "app/routines/coroutine_util.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::Vector3;

Vector3 ForceFieldTrigger::Direction() const { return GetTransform().TransformVector(localDirection); }

void ForceFieldEffector::ApplyUpdate() {
    // Compares the squared length, so a push shorter than 1e-5 is skipped and the velocity is not
    // written.
    if (forceZoneForce.SqrMagnitude() < 1e-10f) return;
    rigidbody->SetVelocity(rigidbody->Velocity() + forceZoneForce);
}

void ForceFieldEffector::OnTriggerEnter(engine::Collider& other) {
    ForceFieldTrigger* zone = other.GetComponent<ForceFieldTrigger>();
    if (!zone) return;
    // Stored before the routine starts, because its loop runs only while the stored zone is the
    // one it was given.
    forceZoneEnteredInto = zone;
    CoroutineExtensions::StopAndStartCoroutine(*this, forceZoneEffectCoroutine, ForceZoneCoroutine(zone));
}

void ForceFieldEffector::OnTriggerExit(engine::Collider& other) {
    ForceFieldTrigger* zone = other.GetComponent<ForceFieldTrigger>();
    // Only the zone entered last counts: after entering A and then B, leaving A changes nothing.
    if (zone && IsIn(zone)) forceZoneEnteredInto = nullptr;
}

engine::Routine ForceFieldEffector::ForceZoneCoroutine(engine::Ref<ForceFieldTrigger> zone) {
    // Taken now, so that a zone destroyed while the body is in it still fades out.
    Vector3 direction = zone->Direction();
    float acceleration = zone->acceleration;
    engine::Curve decay = zone->decayCurve;
    forceZoneForce = direction * (decay.Evaluate(0) * acceleration);
    if (zone->impulseOnEnter > 0)
        rigidbody->AddForce(direction * zone->impulseOnEnter, engine::ForceMode::VelocityChange);
    while (zone && IsIn(zone.Get()))
        co_await engine::NextPhysicsStep();
    co_await CoroutineUtil::CurveCoroutine(
        decay, [this, direction, acceleration](float value) { forceZoneForce = direction * (acceleration * value); },
        UpdateFrequency::FixedUpdate, 1);
    // The curve need not end at zero, so the leftover push is cleared here.
    forceZoneForce = Vector3::Zero();
}

REFLECT(ForceFieldTrigger, engine::Component) { FIELDS(localDirection, impulseOnEnter, acceleration, decayCurve); }
REFLECT(ForceFieldEffector, engine::Component) { FIELDS(rigidbody, forceZoneEnteredInto, forceZoneForce); }

} // namespace octolane
