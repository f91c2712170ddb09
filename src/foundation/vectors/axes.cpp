/*
 * Maps the direction and plane enums to 3D vectors and lists the enumerators for reflection.
 */
#include "foundation/vectors/axes.h"

#include "engine/core/reflection.h"
#include "foundation/maths/angle_domain.h"

namespace octolane {

// These lists repeat the enumerators by name, so a renamed one has to be changed here as well.
REFLECT_ENUM(Axis, X, Y, Z)
REFLECT_ENUM(AxisDirection, Forward, Back, Up, Down, Left, Right)
REFLECT_ENUM(SpacePlane, ForwardXY, RightZY, TopXZ)
REFLECT_ENUM(AngleDomain, FromMinus180To180, From0To360)

engine::Vector3 AxisDirectionExtensions::ToVector3(AxisDirection axis) {
    using engine::Vector3;
    switch (axis) {
    case AxisDirection::Back: return Vector3::Back();
    case AxisDirection::Up: return Vector3::Up();
    case AxisDirection::Down: return Vector3::Down();
    case AxisDirection::Left: return Vector3::Left();
    case AxisDirection::Right: return Vector3::Right();
    // Forward has no case of its own and shares this branch with out-of-range numbers.
    default: return Vector3::Forward();
    }
}

engine::Vector3 SpacePlaneUtil::SpacePlaneToSpace(engine::Vector2 value, SpacePlane spacePlane) {
    // The value (2, 3) becomes (2, 3, 0) in ForwardXY, (0, 3, 2) in RightZY and (2, 0, 3) in
    // TopXZ. The 2D x runs along the 3D z in RightZY.
    switch (spacePlane) {
    case SpacePlane::ForwardXY: return {value.x, value.y, 0};
    case SpacePlane::RightZY: return {0, value.y, value.x};
    default: return {value.x, 0, value.y};
    }
}

} // namespace octolane
