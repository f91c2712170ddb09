/*
 * Sets an object's rotation from a camera's forward direction or from the direction to a target.
 * Camera mode takes precedence: OnUpdate then ignores the target, even when no camera was found.
 * Otherwise LookAtPosition builds the rotation from the target's position and UpVector.
 */
#include "tracks/following/look_at.h"

#include "graphics/cameras/camera_util.h"

namespace octolane {

using engine::Vector3;

constexpr float NearestLookDistance = 0.01f; ///< Units; closer than this a direction is noise.

Vector3 LookAt::UpVector() const {
    if (worldUpPoint) return worldUpPoint->Position() - GetTransform().Position();
    switch (worldUp) {
    case WorldAxis::Forward: return Vector3::Forward();
    case WorldAxis::Back: return Vector3::Back();
    case WorldAxis::Left: return Vector3::Left();
    case WorldAxis::Right: return Vector3::Right();
    case WorldAxis::Down: return Vector3::Down();
    case WorldAxis::Up: break;
    }
    return Vector3::Up();
}

void LookAt::OnEnable() {
    UpdateableBehaviour::OnEnable();
    // A camera that is already assigned is kept.
    if (lookAtCamera && !camera) camera = CameraUtil::GetMainCamera(this);
    if (updateOnEnable) OnUpdate();
}

void LookAt::OnUpdate() {
    if (lookAtCamera) {
        if (camera) GetTransform().SetForward(camera->GetTransform().Forward());
        return;
    }
    if (targetTransform) LookAtPosition(targetTransform->Position(), UpVector());
}

void LookAt::LookAtPosition(Vector3 position, Vector3 up) {
    const Vector3 own = GetTransform().Position();
    // Mirrors the point through the object: from x = 2, a target at x = 5 becomes x = -1.
    if (inverseLookAt) position = own + (own - position);
    const Vector3 direction = position - own;
    if (direction.Magnitude() <= NearestLookDistance) return;
    engine::Quaternion rotation = engine::Quaternion::LookRotation(direction, up);
    // The factors scale the finished angles, so (0, 1, 0) keeps only the turn about y.
    if (eulerFactors != Vector3::One())
        rotation = engine::Quaternion::Euler(Vector3::Scale(rotation.EulerAngles(), eulerFactors));
    GetTransform().SetRotation(rotation);
}

REFLECT_ENUM(WorldAxis, Forward, Back, Left, Right, Up, Down)
REFLECT(LookAt, UpdateableBehaviour) {
    FIELDS(updateOnEnable, isActiveInEditor, isDrawingGizmo, targetTransform, lookAtCamera, camera, worldUp,
           worldUpPoint, inverseLookAt, eulerFactors);
}

} // namespace octolane
