/*
 * Finds the camera on its own object at first use, and switches its clear flags between depth only
 * and nothing around a level load.
 */
#include "flow/loading/ui_camera.h"

namespace octolane {

engine::Camera* UICamera::GetCamera() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    return _camera.Get();
}

void UICamera::SetAsMainCamera() {
    if (engine::Camera* camera = GetCamera()) camera->SetClearFlags(engine::CameraClearFlags::Depth);
}

void UICamera::SetAsSecondaryCamera() {
    if (engine::Camera* camera = GetCamera()) camera->SetClearFlags(engine::CameraClearFlags::Nothing);
}

REFLECT(UICamera, engine::Component) {}

} // namespace octolane
