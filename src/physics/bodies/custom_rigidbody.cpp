/*
 * Moves a body by its own velocity and pushes it out of what it overlaps. An update adds gravity,
 * then applies drag, then moves by the resulting velocity, so a change of speed takes effect in
 * the same update. The movement is cut into short steps with contacts solved after each, which
 * keeps a fast body from jumping over thin obstacles.
 */
#include "physics/bodies/custom_rigidbody.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace octolane {

using engine::Vector3;

namespace {

/// Below it a speed is taken as rest, and a push on an axis as too small to stop the body there (world units).
constexpr float RestThreshold = 0.05f;

// Compares squares, so a vector shorter than about 0.00001 counts as zero.
bool IsZero(Vector3 v) { return v.SqrMagnitude() < 1e-10f; }

// Zero counts as positive.
float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

} // namespace

void CustomRigidbody::OnUpdate() {
    ApplyGravityOnVelocity();
    ApplyDragOnVelocity();
    ApplyVelocityOnTransform();
}

void CustomRigidbody::ApplyGravityOnVelocity() {
    velocity += engine::Physics::Gravity() * (gravityFactor * UpdateDeltaTime());
}

void CustomRigidbody::ApplyDragOnVelocity() { ApplyDragOnVelocity(dragFactor); }

void CustomRigidbody::ApplyDragOnVelocity(float drag) {
    if (velocity.Magnitude() > RestThreshold)
        velocity -= velocity * (drag * UpdateDeltaTime());
    else
        velocity = Vector3::Zero();
}

void CustomRigidbody::ApplyVelocityOnTransform() {
    // A body at rest skips the whole movement, so its contacts are not solved in that update
    // either.
    if (IsZero(velocity)) return;
    ApplyTranslationByIteration(velocity * UpdateDeltaTime());
}

void CustomRigidbody::ApplyTranslationByIteration(Vector3 translation) {
    ApplyTranslationByIteration(translation, distanceForIterationStepWhenSolvingContacts);
}

void CustomRigidbody::ApplyTranslationByIteration(Vector3 translation, float distanceForIteration) {
    // Contacts may shift the body and change its velocity on the way, but the remaining
    // translation keeps its planned direction and length.
    while (!IsZero(translation))
        ApplyTranslationStep(translation, distanceForIteration);
}

void CustomRigidbody::ApplyTranslationStep(Vector3& translation, float distanceForIteration) {
    // A negative length would never finish the movement; it moves all at once, as 0 does.
    if (distanceForIteration <= 0 || distanceForIteration >= translation.Magnitude()) {
        ApplyTranslation(translation);
        translation = Vector3::Zero();
        return;
    }
    Vector3 step = translation.Normalized() * distanceForIteration;
    ApplyTranslation(step);
    translation -= step;
}

void CustomRigidbody::ApplyTranslation(Vector3 translation) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + translation);
    if (isApplyingContacts) ApplyContacts();
}

void CustomRigidbody::ApplyContacts() {
    if (!collider) return;
    ApplyContacts(collider.Get(), nullptr);
}

void CustomRigidbody::ApplyContacts(engine::Collider* contactCollider, BackoutDelegate onBackout) {
    ContactsResult contacts;
    if (!PhysicsUtil::ComputeContacts(contactCollider, contacts, onBackout)) return;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + contacts.backout);
    // Stops the body only on axes where the push opposes its motion: a push of (0, 0.2, 0) turns a
    // velocity of (3, -4, 0) into (3, 0, 0), so it slides on along the surface. A body already
    // moving the way it is pushed keeps its speed.
    for (int axis = 0; axis < 3; ++axis) {
        float push = contacts.backout[axis];
        if (std::abs(push) > RestThreshold && Sign(velocity[axis]) != Sign(push)) velocity[axis] = 0;
    }
}

REFLECT(CustomRigidbody, UpdateableBehaviour) {
    FIELDS(collider, isApplyingContacts, gravityFactor, dragFactor, velocity,
           distanceForIterationStepWhenSolvingContacts);
}

} // namespace octolane
