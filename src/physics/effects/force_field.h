#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace octolane {

/// A trigger zone that pushes the bodies in it along a direction of its own.
class ForceFieldTrigger : public engine::Component {
public:
    /// `localDirection` in the world, turned and scaled by the zone.
    engine::Vector3 Direction() const;

    engine::Vector3 localDirection = engine::Vector3::Forward();
    float impulseOnEnter = 0; ///< Units a second, once, on entry.
    float acceleration = 1;   ///< Units a second added each step, times the curve.
    /// Its value at 0 pushes while inside; its keys' span is how the push fades after leaving.
    engine::Curve decayCurve;
};

/// On a body: takes the push of the zone it is in, and lets it fade along the zone's curve after it leaves. Its owner
/// applies the push once each physics step.
class ForceFieldEffector : public engine::Component {
public:
    /// Adds the current push to the body's velocity, unscaled by time.
    void ApplyUpdate();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<ForceFieldTrigger> forceZoneEnteredInto;
    engine::RoutineHandle forceZoneEffectCoroutine;
    engine::Vector3 forceZoneForce; ///< Units a second added by each ApplyUpdate.

private:
    engine::Routine ForceZoneCoroutine(engine::Ref<ForceFieldTrigger> zone);
    bool IsIn(const ForceFieldTrigger* zone) const { return forceZoneEnteredInto == zone; }
};

} // namespace octolane
