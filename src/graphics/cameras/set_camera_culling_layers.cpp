/*
 * Sets or clears the culling distances of the camera on its own object. On waking, an inactive
 * component leaves the camera untouched, whereas calling Apply on it clears the distances.
 */
#include "graphics/cameras/set_camera_culling_layers.h"

#include <array>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace octolane {

engine::Camera& SetCameraCullingLayers::OwnCamera() const {
    // The component needs a camera on the same object, as Require demands one.
    return engine::Ref<engine::Camera>(Object().GetComponent<engine::Camera>()).Require();
}

void SetCameraCullingLayers::OnWake() {
    if (isActive) Apply();
}

void SetCameraCullingLayers::Apply() {
    if (isActive)
        ApplyCulling();
    else
        ResetCulling();
}

void SetCameraCullingLayers::ApplyCulling() {
    engine::Camera& camera = OwnCamera();
    camera.SetLayerCullDistances(layerCullDistances);
    camera.SetLayerCullSpherical(isLayerCullSpherical);
}

void SetCameraCullingLayers::ResetCulling() {
    engine::Camera& camera = OwnCamera();
    // The empty braces give 0 for each layer; distances set earlier are not brought back.
    camera.SetLayerCullDistances(std::array<float, engine::Camera::LayerCount>{});
    camera.SetLayerCullSpherical(false);
}

REFLECT(SetCameraCullingLayers, engine::Component) {
    FIELDS(isActive, isActiveInEditMode, isLayerCullSpherical, layerCullDistances);
}

} // namespace octolane
