/*
 * Moves a 2D body by hand on the fixed time step. Gravity and drag change the stored velocity,
 * ApplyVelocity turns it into a displacement, and ApplyContacts shifts the position out of
 * overlaps without touching the velocity. A deriving class picks the order and links the last two
 * by calling OnBackout from its contact callback. The force helpers at the end serve engine bodies
 * and share only the fixed step.
 */
#include "physics/bodies/custom_rigidbody_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::Collider2D;
using engine::Vector2;

namespace {

/// Below it a speed is taken as rest, units a second.
constexpr float RestThreshold = 0.05f;

float FixedStep() { return static_cast<float>(engine::Time::FixedDelta()); }

bool IsZero(Vector2 v) { return v.SqrMagnitude() < 1e-10f; }

// Zero counts as positive, so the result is never 0.
float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

} // namespace

void CustomRigidbody2D::ApplyGravity() { velocity += engine::Physics2D::Gravity() * (gravityFactor * FixedStep()); }

void CustomRigidbody2D::ApplyDrag(float dragFactor) {
    // A proportional loss only shrinks the speed, so the threshold is what brings the body to
    // rest. With a factor of 2 and a step of 0.02, a speed of 10 drops to 9.6.
    if (velocity.Magnitude() > RestThreshold)
        velocity -= velocity * (dragFactor * FixedStep());
    else
        velocity = Vector2::Zero();
}

void CustomRigidbody2D::ApplyHorizontalDrag(float factor) {
    if (factor <= 0) return;
    float speed = std::abs(velocity.x);
    if (speed <= RestThreshold) {
        velocity.x = 0;
        return;
    }
    // The loss is capped at the speed itself: at speed 1, factor 100 and step 0.02 it would be 2,
    // is cut to 1, and x ends at 0.
    velocity.x -= Sign(velocity.x) * std::min(speed * factor * FixedStep(), speed);
}

void CustomRigidbody2D::ApplyVelocity() {
    // The override may differ from `velocity`, which stays as it is.
    Vector2 final = GetFinalVelocity();
    if (!IsZero(final)) ApplyTranslation(final * FixedStep());
}

void CustomRigidbody2D::ApplyTranslation(Vector2 translation) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3(translation.x, translation.y, 0));
    OnMoving();
}

void CustomRigidbody2D::ApplyTranslationByIteration(Vector2& translation, float maximumDistance) {
    if (IsZero(translation)) return;
    // The last step takes the whole remainder and sets it to exactly zero, so a caller can loop
    // until nothing is left. (3, 0) with a maximum of 1 leaves (2, 0), then (1, 0), then zero.
    // Such a loop needs a positive maximum.
    if (maximumDistance >= translation.Magnitude()) {
        ApplyTranslation(translation);
        translation = Vector2::Zero();
        return;
    }
    Vector2 step = translation.Normalized() * maximumDistance;
    ApplyTranslation(step);
    translation -= step;
}

void CustomRigidbody2D::OnBackout(Vector2 backOut) {
    // A velocity of (3, -5) with a push of (0, 0.2) becomes (3, 0): landing stops the fall but
    // keeps the run.
    if (backOut.x != 0 && Sign(backOut.x) != Sign(velocity.x)) velocity.x = 0;
    if (backOut.y != 0 && Sign(backOut.y) != Sign(velocity.y)) velocity.y = 0;
}

bool CustomRigidbody2D::ApplyContacts(const Collider2D& collider, BackoutDelegate onBackout,
                                      HitBackoutDelegate onHitBackout, ContactsResult2D* contactsResult) {
    std::vector<Collider2D*> overlapping = Physics2DUtil::OverlapColliderAll(collider, nullptr, true);
    if (overlapping.empty()) return false;
    Vector2 backout;
    Vector2 normalSum;
    bool hasContact = false;
    ContactHitBackout2D hit;
    for (Collider2D* other : overlapping) {
        if (other == &collider) continue;
        // Triggers are reported but neither push nor count as contact, so touching triggers alone
        // returns false.
        if (other->IsTrigger()) {
            if (contactsResult) contactsResult->triggers.push_back(other);
            continue;
        }
        hit.collided = other;
        engine::ColliderDistance2D distance = engine::Physics2D::Distance(collider, *other);
        if (!distance.isValid || !distance.isOverlapped) continue;
        if (IsZero(distance.normal)) {
            engine::Log::Error("There is an issue here", this);
            continue;
        }
        hit.backout = distance.pointB - distance.pointA;
        // Runs before the push is merged, so a change to `hit.backout` counts.
        if (onHitBackout) onHitBackout(hit);
        // Keeps the longest push on each axis instead of the sum, so two floor pieces that each
        // push 0.1 up lift the body 0.1, not 0.2. Pushes of (0.1, 0.3) and (-0.2, 0.1) merge into
        // (-0.2, 0.3).
        if (std::abs(hit.backout.x) > std::abs(backout.x)) backout.x = hit.backout.x;
        if (std::abs(hit.backout.y) > std::abs(backout.y)) backout.y = hit.backout.y;
        normalSum += distance.normal;
        hasContact = true;
        if (contactsResult) contactsResult->colliders.push_back(other);
    }
    if (IsZero(backout)) return hasContact;
    // Must come before the move, since the callback may change `backout`; the changed value is
    // both applied and reported.
    if (onBackout) onBackout(backout, normalSum.Normalized());
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3(backout.x, backout.y, 0));
    if (contactsResult) contactsResult->backout = backout;
    return hasContact;
}

void Rigidbody2DExtensions::AddForce(engine::Rigidbody2D& rigidbody2D, Vector2 force, engine::ForceMode mode) {
    float step = FixedStep();
    switch (mode) {
    case engine::ForceMode::Force: rigidbody2D.AddForce(force); break;
    // A force acts over one step, so dividing by the step delivers the whole impulse in it. For a
    // velocity change of 3 on mass 2 with a step of 0.02, the force is 300, and 300 * 0.02 / 2
    // gives 3 back.
    case engine::ForceMode::Impulse: rigidbody2D.AddForce(force / step); break;
    case engine::ForceMode::VelocityChange: rigidbody2D.AddForce(force * rigidbody2D.Mass() / step); break;
    case engine::ForceMode::Acceleration: rigidbody2D.AddForce(force * rigidbody2D.Mass()); break;
    }
}

void Rigidbody2DExtensions::AddForce(engine::Rigidbody2D& rigidbody2D, float x, float y, engine::ForceMode mode) {
    AddForce(rigidbody2D, Vector2{x, y}, mode);
}

REFLECT(CustomRigidbody2D, engine::Component) { FIELDS(gravityFactor, velocity); }

} // namespace octolane
