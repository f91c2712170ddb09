#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace octolane {

enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };
enum class AxisDirection : int32_t { Forward = 0, Back = 1, Up = 2, Down = 3, Left = 4, Right = 5 };
/// The plane in which a 2D value is laid out in 3D.
enum class SpacePlane : int32_t { ForwardXY = 0, RightZY = 1, TopXZ = 2 };

namespace AxisDirectionExtensions {
/// The unit vector of the direction; Forward for any other number.
engine::Vector3 ToVector3(AxisDirection axis);
} // namespace AxisDirectionExtensions

namespace SpacePlaneUtil {
/// ForwardXY (x, y, 0), RightZY (0, y, x), TopXZ and any other number (x, 0, y).
engine::Vector3 SpacePlaneToSpace(engine::Vector2 value, SpacePlane spacePlane);
} // namespace SpacePlaneUtil

} // namespace octolane
