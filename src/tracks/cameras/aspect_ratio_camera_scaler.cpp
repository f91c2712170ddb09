/*
 * Places a camera at the distance from a reference object where the width framed at the reference
 * resolution also fills the actual screen. Apply first derives that width, then the distance that
 * the camera's own aspect ratio needs for it.
 */
#include "tracks/cameras/aspect_ratio_camera_scaler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace octolane {

namespace {

float HalfTangent(float degrees) { return std::tan(degrees * 0.5f * engine::Mathf::Deg2Rad); }

} // namespace

void AspectRatioCameraScaler::Apply() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("No Camera component found on " + Object().Name(), &Object());
        return;
    }
    const float fieldOfView = camera->FieldOfView();
    const float referenceAspect = referenceResolution.x / referenceResolution.y;
    // The horizontal field of view is taken as the vertical one times the aspect ratio, for both screens alike.
    const float halfWidth = HalfTangent(fieldOfView * referenceAspect) * referenceDistance;
    referenceWidth = 2 * halfWidth;
    // With a field of view of 45 degrees and 1920 x 1080, the reference angle is 80 degrees and
    // half the width is 5 * tan(40°), about 4.20. A 4:3 screen has 60 degrees, so the distance
    // becomes 4.20 / tan(30°), about 7.27.
    const float distance = halfWidth / HalfTangent(camera->Aspect() * fieldOfView);
    if (!referenceObject) return;
    const engine::Vector3 forward = camera->GetTransform().Forward();
    // Measured from the object and not from the camera's old position, so the object ends up on
    // the view axis.
    camera->GetTransform().SetPosition(referenceObject->Position() - forward * distance);
}

REFLECT(AspectRatioCameraScaler, engine::Component) {
    FIELDS(isActiveInEditor, referenceResolution, referenceDistance, referenceWidth, referenceObject, viewportColor,
           desiredViewportColor);
}

} // namespace octolane
