/*
 * Looks up the camera beside the marker on first use and keeps the reference for later calls.
 */
#include "graphics/cameras/main_camera.h"

#include "engine/scene/scene_object.h"

namespace octolane {

engine::Camera* MainCamera::GetCamera() {
    if (!_camera) _camera = Object().GetComponent<engine::Camera>();
    return _camera.Get();
}

REFLECT(MainCamera, engine::Component) { FIELDS(_camera); }

} // namespace octolane
