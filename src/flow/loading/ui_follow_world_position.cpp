/*
 * Each update puts a UI element where the followed object appears, converting its position from
 * the main camera to the UI camera.
 */
#include "flow/loading/ui_follow_world_position.h"

#include "engine/ui/layout/rect_transform.h"
#include "flow/loading/ui_camera.h"
#include "graphics/cameras/camera_extensions.h"
#include "graphics/cameras/main_camera.h"

namespace octolane {
void UIFollowWorldPosition::OnUpdate() {
    if (!worldTransform) return;
    // The camera found is kept in the field, so the lookup repeats only until it succeeds.
    if (!uiCamera)
        if (UICamera* camera = UICamera::Instance()) uiCamera = camera->GetCamera();
    MainCamera* marker = MainCamera::Instance();
    engine::Camera* main = marker ? marker->GetCamera() : nullptr;
    if (!main || !uiCamera) return;
    engine::Transform& element = GetTransform();
    element.SetPosition(
        CameraExtensions::WorldPositionFromOtherCameraWorldPosition(*uiCamera, *main, worldTransform->Position()));
    // The position was set afresh just above, so the offset does not add up from frame to frame.
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    engine::Vector3 local = element.LocalPosition();
    // Zero depth keeps the element in its parent's plane, whatever z the conversion gave.
    element.SetLocalPosition({local.x, local.y, 0});
}

REFLECT(UIFollowWorldPosition, UpdateableBehaviour) { FIELDS(worldTransform, uiCamera, offset); }

} // namespace octolane
