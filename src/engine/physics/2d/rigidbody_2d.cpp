/*
 * Checks what callers hand to a 2D body and passes it on to PhysicsWorld2D, which talks to the
 * simulation. Settings such as mass are stored in the component first and then pushed by Refresh,
 * so they hold while the body is disabled and take effect when OnEnable registers it. Velocity,
 * pose and forces are not stored here: they go straight to the native body, and setting them on a
 * disabled one has no effect.
 */
#include "engine/physics/2d/rigidbody_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/2d/physics_world_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT_ENUM(ForceMode2D, Force, Impulse)
REFLECT_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)
REFLECT(Rigidbody2D, Component) { FIELDS(bodyType, mass, gravityScale, drag, angularDrag, lockRotation); }

// Both components are tested because a single NaN or infinity would spread through the solver into
// the body's pose. The text in what carries its own article, as in "a velocity", to fit the logged
// sentence.
bool Rigidbody2D::Accepts(Vector2 value, const char* what) const {
    if (std::isfinite(value.x) && std::isfinite(value.y)) return true;
    Log::Error(fmt::format("Rigidbody2D of {}: {} ({}, {}) is not finite and was refused", Object().Path(), what,
                           value.x, value.y),
               this);
    return false;
}

bool Rigidbody2D::Accepts(float value, const char* what) const {
    if (std::isfinite(value)) return true;
    Log::Error(fmt::format("Rigidbody2D of {}: {} {} is not finite and was refused", Object().Path(), what, value),
               this);
    return false;
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Add(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld2D::Remove(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    // Refresh reads the type back from the component, so the field has to be set first.
    bodyType = value;
    PhysicsWorld2D::Refresh(*this);
}

void Rigidbody2D::SetMass(float value) {
    // The negated comparison also refuses NaN, for which value > 0 is false; infinity passes it
    // and needs the second test.
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Error(
            fmt::format("Rigidbody2D of {}: a mass of {} was refused; it must be above 0", Object().Path(), value),
            this);
        return;
    }
    mass = value;
    PhysicsWorld2D::Refresh(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!Accepts(value, "a gravity scale")) return;
    gravityScale = value;
    PhysicsWorld2D::Refresh(*this);
}

void Rigidbody2D::SetDrag(float value) {
    drag = std::max(value, 0.0f);
    PhysicsWorld2D::Refresh(*this);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = std::max(value, 0.0f);
    PhysicsWorld2D::Refresh(*this);
}

Vector2 Rigidbody2D::Velocity() const { return PhysicsWorld2D::Velocity(*this); }
void Rigidbody2D::SetVelocity(Vector2 value) {
    // A static body has no velocity to set, so the call is dropped without a log. The type is
    // tested first, which keeps even a NaN silent there.
    if (bodyType == RigidbodyType2D::Static || !Accepts(value, "a velocity")) return;
    PhysicsWorld2D::SetVelocity(*this, value);
}
float Rigidbody2D::AngularVelocity() const { return PhysicsWorld2D::AngularVelocity(*this); }
void Rigidbody2D::SetAngularVelocity(float value) {
    if (bodyType == RigidbodyType2D::Static || !Accepts(value, "an angular velocity")) return;
    PhysicsWorld2D::SetAngularVelocity(*this, value);
}
Vector2 Rigidbody2D::Position() const { return PhysicsWorld2D::Position(*this); }
void Rigidbody2D::SetPosition(Vector2 value) {
    if (!Accepts(value, "a position")) return;
    // SetPose takes a whole pose, so the current angle is read back and passed along unchanged.
    PhysicsWorld2D::SetPose(*this, value, Rotation());
}
float Rigidbody2D::Rotation() const { return PhysicsWorld2D::Rotation(*this); }
void Rigidbody2D::SetRotation(float degrees) {
    if (!Accepts(degrees, "a rotation")) return;
    PhysicsWorld2D::SetPose(*this, Position(), degrees);
}
void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Accepts(position, "a position to move to")) return;
    PhysicsWorld2D::MoveTo(*this, position);
}
Vector2 Rigidbody2D::WorldCenterOfMass() const { return PhysicsWorld2D::WorldCenterOfMass(*this); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Box2D applies forces to dynamic bodies only, so kinematic and static ones are turned away
    // before the value is even checked.
    if (bodyType != RigidbodyType2D::Dynamic || !Accepts(force, "a force")) return;
    PhysicsWorld2D::ApplyForce(*this, force, {}, false, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic || !Accepts(force, "a force") || !Accepts(position, "a position")) return;
    PhysicsWorld2D::ApplyForce(*this, force, position, true, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic || !Accepts(torque, "a torque")) return;
    PhysicsWorld2D::ApplyTorque(*this, torque, mode);
}

bool Rigidbody2D::IsAwake() const { return PhysicsWorld2D::IsAwake(*this); }
void Rigidbody2D::WakeUp() { PhysicsWorld2D::WakeUp(*this); }

} // namespace engine
