/*
 * Finds which way screen up and screen right point on a plane. It casts three parallel rays along
 * the view direction, from the camera, from one unit above it and from one unit to its right, and
 * takes the directions between the points where they meet the plane. ScreenValueOnPlane uses those
 * directions as axes for a 2D value.
 */
#include "input/controllers/input_controller_util.h"

#include "engine/math/ray.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/transform.h"
#include "input/controllers/input_controller.h"

namespace octolane {
namespace {

// The distance along the ray is used whatever its sign; a ray parallel to the plane stays at its origin.
engine::Vector3 MeetPlane(const engine::Plane& plane, engine::Vector3 origin, engine::Vector3 direction) {
    float distance = 0;
    plane.Raycast(engine::Ray(origin, direction), distance);
    return origin + direction.Normalized() * distance;
}

} // namespace

engine::Plane InputControllerUtil::defaultPlane() { return {engine::Vector3::Up(), engine::Vector3::Zero()}; }

void InputControllerUtil::GetOrientationAxis(engine::Vector3& forward, engine::Vector3& right,
                                             const engine::Camera& camera, const engine::Transform* orientationPlane) {
    engine::Plane plane =
        orientationPlane ? engine::Plane(orientationPlane->Up(), orientationPlane->Position()) : defaultPlane();
    const engine::Transform& view = camera.GetTransform();
    engine::Vector3 along = view.Forward();
    // A camera at (0, 10, 0) tilted 45 degrees down towards +z meets the ground at (0, 0, 10), its
    // up ray at about (0, 0, 11.41) and its right ray at (1, 0, 10), giving forward (0, 0, 1) and
    // right (1, 0, 0). With a view parallel to the plane the points stay at their origins, so the
    // camera's own up and right come out.
    engine::Vector3 centre = MeetPlane(plane, view.Position(), along);
    engine::Vector3 up = MeetPlane(plane, view.Position() + view.Up(), along);
    engine::Vector3 side = MeetPlane(plane, view.Position() + view.Right(), along);
    // Normalizing removes the stretch caused by the tilt, 1.41 in that example. The two axes need
    // not be perpendicular, for instance under a rolled camera.
    forward = (up - centre).Normalized();
    right = (side - centre).Normalized();
}

void NewTouchInputControllerExtensions::GetOrientationAxis(const InputController& inputController,
                                                           const engine::Transform* orientationPlane,
                                                           engine::Vector3& forward, engine::Vector3& right) {
    // The controller's camera is dereferenced, so it must be set; orientationPlane may be null.
    InputControllerUtil::GetOrientationAxis(forward, right, *inputController.mainCamera, orientationPlane);
}

engine::Vector3 NewTouchInputControllerExtensions::ScreenValueOnPlane(const InputController& inputController,
                                                                      const engine::Transform* orientationPlane,
                                                                      engine::Vector2 value) {
    engine::Vector3 forward, right;
    GetOrientationAxis(inputController, orientationPlane, forward, right);
    return right * value.x + forward * value.y;
}

} // namespace octolane
