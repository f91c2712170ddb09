#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace octolane::QuaternionExtensions {

/// from⁻¹ × to: the turn that brings from onto to when applied after it.
engine::Quaternion FromToRotation(const engine::Quaternion& from, const engine::Quaternion& to);
/// self × E in self space; E × self in world space.
engine::Quaternion Rotate(const engine::Quaternion& self, engine::Vector3 eulerAngles,
                          engine::Space relativeTo = engine::Space::Self);

} // namespace octolane::QuaternionExtensions
