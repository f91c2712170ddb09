/*
 * Steps the object towards its target on each update, by time step, distance weight and strength.
 * Nothing carries over between updates except the ease evaluator, which Reawake must rebuild after
 * the ease is changed.
 */
#include "tween/motion/motion_attract.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace octolane {

// In modes without a time of their own, strength counts units per update instead of per second.
constexpr float UntimedStep = 1.0f;

float MotionAttract::TimeStep() const {
    switch (updateMode) {
    case UpdateMode::Update:
    case UpdateMode::LateUpdate:
    case UpdateMode::EndOfFrame: return static_cast<float>(engine::Time::Delta());
    case UpdateMode::TimeInterval: return updateTimeInterval;
    case UpdateMode::FixedUpdate: return static_cast<float>(engine::Time::FixedDelta());
    default: return UntimedStep;
    }
}

void MotionAttract::OnUpdate() {
    if (!targetTransform) return;
    engine::Transform& transform = GetTransform();
    engine::Vector3 offset = targetTransform->Position() - transform.Position();
    float distance = offset.Magnitude();
    // A distance of zero must leave here, since the offset is divided by it below.
    if (distance == 0 || distance > outerDistance) return;

    float weight = 1;
    if (distance > innerDistance) {
        // With radii 5 and 2, a distance of 3.5 gives 0.5. Equal radii never reach this division,
        // as anything beyond them has already returned.
        weight = 1 - (distance - innerDistance) / (outerDistance - innerDistance);
        if (ease != EaseType::Linear) weight = easeFunc(weight, 0, 1, 1);
    }
    engine::Vector3 step = offset / distance * (TimeStep() * weight * strength);
    // A step longer than the way left is cut to it, so the object lands on the target instead of
    // swinging past.
    if (step.Magnitude() > distance) step = offset;
    transform.SetPosition(transform.Position() + step);
}

REFLECT(MotionAttract, UpdateableBehaviour) {
    FIELDS(targetTransform, outerDistance, innerDistance, strength, ease);
    METHODS(Reawake);
}

} // namespace octolane
