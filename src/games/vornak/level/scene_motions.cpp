/*
 * Three small behaviours for level scenery: one starts its motions when play starts and listens
 * only while enabled, one copies a scaled position at each update, and one turns its object once
 * at the start.
 */
#include "games/vornak/level/scene_motions.h"

#include "flow/state/game_state_machine.h"

namespace octolane {

void StartMotionOnGameStart::OnEnable() {
    GameStateMachine::OnStateChanged().Add(this, &StartMotionOnGameStart::GameStateChanged);
}

void StartMotionOnGameStart::OnDisable() {
    GameStateMachine::OnStateChanged().Remove(this, &StartMotionOnGameStart::GameStateChanged);
}

void StartMotionOnGameStart::GameStateChanged(GameState state) {
    if (state != GameState::StartPlaying) return;
    if (motionTranslate) motionTranslate->StartMotion();
    if (motionRotate) motionRotate->StartMotion();
}

void CopyPositionWithFactor::OnUpdate() {
    engine::Vector3 from = copyFrom->Position();
    // The scaling is about the world origin, so a factor of 0 pins that axis to 0.
    GetTransform().SetPosition({from.x * factor.x, from.y * factor.y, from.z * factor.z});
}

void RandomRotateOnStart::OnStart() {
    if (rotationAxis == engine::Vector3::Zero() || rotationAngle.IsZero()) return;
    float angle = rotationAngle.Value();
    engine::Transform& self = GetTransform();
    // The axis times the angle is read as Euler angles: (0, 1, 0) and 90 give (0, 90, 0). The turn
    // is added to the rotation the object already has.
    self.SetLocalRotation(self.LocalRotation() * engine::Quaternion::Euler(rotationAxis * angle));
}

REFLECT(StartMotionOnGameStart, engine::Component) { FIELDS(motionRotate, motionTranslate); }
REFLECT(CopyPositionWithFactor, UpdateableBehaviour) { FIELDS(copyFrom, factor); }
REFLECT(RandomRotateOnStart, engine::Component) { FIELDS(rotationAxis, rotationAngle); }

} // namespace octolane
