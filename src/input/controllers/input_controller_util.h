#pragma once

#include "engine/math/plane.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace octolane {

class InputController;

/// The world directions on a plane that correspond to screen up and screen right.
namespace InputControllerUtil {

/// The horizontal plane through the world origin, for when no plane transform is given.
engine::Plane defaultPlane();

/// With the plane through orientationPlane's position and its up axis as normal, or the default plane when none.
void GetOrientationAxis(engine::Vector3& forward, engine::Vector3& right, const engine::Camera& camera,
                        const engine::Transform* orientationPlane);

} // namespace InputControllerUtil

namespace NewTouchInputControllerExtensions {

/// GetOrientationAxis with the controller's camera.
void GetOrientationAxis(const InputController& inputController, const engine::Transform* orientationPlane,
                        engine::Vector3& forward, engine::Vector3& right);

/// A 2D value of the screen as a world vector on the plane: screen right times x plus screen up times y.
engine::Vector3 ScreenValueOnPlane(const InputController& inputController, const engine::Transform* orientationPlane,
                                   engine::Vector2 value);

} // namespace NewTouchInputControllerExtensions
} // namespace octolane
