/*
 * Converts positions between the pointer, viewports and the world, keeping no state of its own.
 * Orthographic cameras convert a screen point directly, while others need a plane for the
 * pointer's ray to meet. Moving a point between cameras goes through the viewport coordinates both
 * have in common.
 */
#include "graphics/cameras/camera_extensions.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/pointer_input.h"

namespace octolane::CameraExtensions {

using engine::Vector3;

namespace {

constexpr float ParallelTolerance = 1e-6f;

} // namespace

engine::Bounds GetOrthographicBounds(const engine::Camera& camera) {
    if (!camera.Orthographic()) {
        engine::Log::Info("The camera " + camera.Object().Name() + " is not orthographic", &camera);
        return {};
    }
    // The orthographic size is half the view's height: size 5 with aspect 1.6 gives a box 10 high
    // and 16 wide.
    float height = 2 * camera.OrthographicSize();
    return engine::Bounds::FromCenterSize(camera.Object().GetTransform().Position(),
                                          {height * camera.Aspect(), height, 0});
}

Vector3 ScreenMousePositionToWorldPosition(const engine::Camera& camera, const engine::PointerInput* input,
                                           float xyPlaneZ) {
    Vector3 screen = input ? Vector3(input->MousePosition().x, input->MousePosition().y, 0)
                           : Vector3(engine::Input::MousePosition().x, engine::Input::MousePosition().y, 0);
    if (camera.Orthographic()) return camera.ScreenToWorldPoint(screen);
    return ScreenToWorldPointOnXYPlane(camera, screen, xyPlaneZ);
}

Vector3 ScreenToWorldPointOnXYPlane(const engine::Camera& camera, Vector3 position, float z) {
    engine::Ray ray = camera.ScreenPointToRay(position);
    // From origin z -10 with direction z 0.5, the plane z 0 is met at t = 20. The tolerance keeps
    // a nearly parallel ray from being divided by almost zero.
    float t = std::abs(ray.direction.z) < ParallelTolerance ? 0 : (z - ray.origin.z) / ray.direction.z;
    return ray.origin + ray.direction * t;
}

Vector3 WorldPositionFromOtherCameraWorldPosition(const engine::Camera& camera, const engine::Camera& otherCamera,
                                                  Vector3 worldPositionForOtherCamera) {
    // The z of a viewport point is its depth from the camera, which carries the distance over to
    // the second conversion.
    Vector3 viewport = otherCamera.WorldToViewportPoint(worldPositionForOtherCamera);
    // A point behind the other camera keeps its distance but mirrors through the view axis.
    if (viewport.z < 0) viewport = -viewport;
    return camera.ViewportToWorldPoint(viewport);
}

} // namespace octolane::CameraExtensions
