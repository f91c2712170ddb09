/*
 * Finds the main camera, asking the scene's marker first and the engine only when the marker or
 * its camera is missing.
 */
#include "graphics/cameras/camera_util.h"

#include "engine/core/log.h"
#include "engine/render/scene/camera.h"
#include "graphics/cameras/main_camera.h"

namespace octolane::CameraUtil {

engine::Camera* GetMainCamera(const engine::Component* from) {
    engine::Camera* camera = nullptr;
    if (MainCamera* marker = MainCamera::Instance()) camera = marker->GetCamera();
    if (camera) return camera;
    camera = engine::Camera::Main();
    // Logged on each fallback, even a successful one, so a caller that asks every frame repeats it
    // every frame.
    engine::Log::Warning("Looking the main camera up through the engine costs time: put a MainCamera component on "
                         "the main camera",
                         from);
    if (!camera) engine::Log::Warning("Unable to get the main camera", from);
    return camera;
}

} // namespace octolane::CameraUtil
