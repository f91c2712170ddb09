/*
 * Stops a body on the first hit it accepts and fits it against what it hit. OnFrame records the
 * position, and Align goes back to it when no position alignment is chosen. Align works in a fixed
 * order: stop the body, turn it, place it, then parent it. The turn and the placing are worked out
 * in the other's local frame, so they hold however the other is turned. The preview takes the same
 * path and then puts position and rotation back.
 */
#include "physics/effects/stick_on_collision.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/maths/float_extensions.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Rounds each angle on its own: with a step of 90, (50, 100, 10) becomes (90, 90, 0).
Quaternion RoundedTo(Vector3 eulerAngles, float step) {
    return Quaternion::Euler({FloatExtensions::RoundTo(eulerAngles.x, step),
                              FloatExtensions::RoundTo(eulerAngles.y, step),
                              FloatExtensions::RoundTo(eulerAngles.z, step)});
}

/// Per axis; a flat (zero) axis of the other gives 0 rather than infinity.
Vector3 DividedBy(Vector3 v, Vector3 by) {
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = by[axis] != 0 ? v[axis] / by[axis] : 0;
    return result;
}

// Zero counts as positive, so a body level with the other's centre still gets a side.
float SignOf(float value) { return value >= 0 ? 1.0f : -1.0f; }

} // namespace

void StickOnCollision::OnStart() {
    // A hit before the first frame falls back on where the body starts, not on the origin.
    previousPosition = GetTransform().Position();
}

void StickOnCollision::OnFrame() {
    // After a hit this still holds where the body was at the last frame, not where the collision
    // left it.
    previousPosition = GetTransform().Position();
    if (debugCollided) Align(*debugCollided, true);
}

void StickOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    // Nothing here clears hasAlreadyStickTo, so later hits are ignored until other code resets it.
    if (!isEnabled || hasAlreadyStickTo) return;
    engine::Collider* other = collision.collider.Get();
    if (!other) return;
    if (stickOnlyOnSticky && !other->GetComponent<StickOnCollision>()) return;
    Align(other->GetTransform(), false);
}

void StickOnCollision::Align(engine::Transform& collidedTransform, bool debug) {
    engine::Transform& transform = GetTransform();
    Vector3 startPosition = transform.Position();
    Quaternion startRotation = transform.Rotation();
    // Without a rigidbody only the stop is skipped; the fitting below needs just the transform.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(Vector3::Zero());
        if (becomeKinematic) body->SetIsKinematic(true);
    }
    hasAlreadyStickTo = true;

    // The body's rotation as seen from the other. With the other at yaw 30 and the body at 80 this
    // is 50: AlignOn90 rounds it to 90 and gives a world yaw of 120, AlignOn45 rounds it to 45 and
    // gives 75.
    Vector3 relative = (Quaternion::Inverse(collidedTransform.Rotation()) * transform.Rotation()).EulerAngles();
    // Worked out in every rotation mode, since PlaceOnSide needs quarter turns to match the body's
    // scale axes to the other's.
    Quaternion q90 = RoundedTo(relative, 90);
    if (rotationAlignment == RotationAlignment::AlignOn90) transform.SetRotation(collidedTransform.Rotation() * q90);
    if (rotationAlignment == RotationAlignment::AlignOn45)
        transform.SetRotation(collidedTransform.Rotation() * RoundedTo(relative, 45));

    if (positionAlignment == PositionAlignment::NoAlignment)
        transform.SetPosition(previousPosition);
    else
        PlaceOnSide(collidedTransform, q90);

    if (parentAlignment == ParentAlignement::ReparentUnder) transform.SetParent(&collidedTransform);
    if (parentAlignment == ParentAlignement::SetSameParent) transform.SetParent(collidedTransform.Parent());

    if (debug) transform.SetPositionAndRotation(startPosition, startRotation);
}

void StickOnCollision::PlaceOnSide(engine::Transform& other, Quaternion relativeRotation) {
    engine::Transform& transform = GetTransform();
    Vector3 p = other.InverseTransformPoint(transform.Position());
    Vector3 turnedScale = relativeRotation * transform.LossyScale();
    // Turning can make a component negative; what counts is how far the body reaches out along the axis.
    Vector3 reach{std::abs(turnedScale.x), std::abs(turnedScale.y), std::abs(turnedScale.z)};
    // Divided by the other's scale to get the body's size in the other's local units, the same
    // units as p.
    Vector3 s = DividedBy(reach, other.LossyScale());
    int axis = static_cast<int>(Vector3Extensions::MaxAbsAxis(p));
    // Half of the other's unit cube plus half the body's size. A body of size 2 against one of
    // scale 4 has s = 0.5 and lands at 0.75, which is 3 units from the centre: 2 + 1.
    float onAxis = (s[axis] + 1) * 0.5f * SignOf(p[axis]);
    // Cleared only after the sign was read from p; ProjectOnSide keeps the other two coordinates
    // instead.
    if (positionAlignment == PositionAlignment::CenterOnSide) p = Vector3::Zero();
    p[axis] = onAxis;
    transform.SetPosition(other.TransformPoint(p));
}

REFLECT_ENUM(PositionAlignment, NoAlignment, ProjectOnSide, CenterOnSide);
REFLECT_ENUM(RotationAlignment, NoAlignment, AlignOn45, AlignOn90);
REFLECT_ENUM(ParentAlignement, None, SetSameParent, ReparentUnder);
REFLECT(StickOnCollision, engine::Component) {
    FIELDS(isEnabled, becomeKinematic, positionAlignment, rotationAlignment, parentAlignment, stickOnlyOnSticky,
           debugCollided, hasAlreadyStickTo, previousPosition);
}

} // namespace octolane
