#include "flow/loading/ui_follow_world_position.h"

#include "engine/ui/layout/rect_transform.h"
#include "flow/loading/ui_camera.h"

namespace octolane {
namespace {
/// The point of the camera's world that shows where the other camera shows the given one; a point behind the other
/// camera is mirrored, so that it lands off screen rather than on it.
engine::Vector3 WorldPositionFromOtherCamera(const engine::Camera& camera, const engine::Camera& otherCamera,
                                             engine::Vector3 worldPositionForOtherCamera) {
    engine::Vector3 viewport = otherCamera.WorldToViewportPoint(worldPositionForOtherCamera);
    if (viewport.z < 0) viewport = -viewport;
    return camera.ViewportToWorldPoint(viewport);
}
} // namespace

void UIFollowWorldPosition::OnUpdate() {
    if (!worldTransform) return;
    if (!uiCamera)
        if (UICamera* camera = UICamera::Instance()) uiCamera = camera->Camera();
    engine::Camera* main = engine::Camera::Main();
    if (!main || !uiCamera) return;
    engine::Transform& element = GetTransform();
    element.SetPosition(WorldPositionFromOtherCamera(*uiCamera, *main, worldTransform->Position()));
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    engine::Vector3 local = element.LocalPosition();
    element.SetLocalPosition({local.x, local.y, 0});
}

REFLECT(UIFollowWorldPosition, UpdateableBehaviour) { FIELDS(worldTransform, uiCamera, offset); }

} // namespace octolane
