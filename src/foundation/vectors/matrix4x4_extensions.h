#pragma once

#include "engine/math/matrix4x4.h"

namespace octolane::Matrix4x4Extensions {

/// The look rotation of the matrix's forward (column 2) and up (column 1).
engine::Quaternion ToQuaternion(const engine::Matrix4x4& self);
/// The rotation read from the diagonal, with the signs taken from the off-diagonal differences.
engine::Quaternion ExtractRotation(const engine::Matrix4x4& m);
engine::Vector3 ExtractPosition(const engine::Matrix4x4& matrix);
/// The lengths of the three basis columns: the scale as it went in, whatever the rotation.
engine::Vector3 ExtractScale(const engine::Matrix4x4& m);

} // namespace octolane::Matrix4x4Extensions
