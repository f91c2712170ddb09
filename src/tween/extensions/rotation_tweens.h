#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_handle.h"

namespace octolane::TweenExtensions {

// Registered tweens of a transform's rotation, by quaternion or by Euler angles in degrees.
engine::TweenHandle localRotationTo(engine::Transform& transform, float duration, engine::Quaternion rotation,
                                    bool isRelative = false);
engine::TweenHandle localRotationTo(engine::Transform& transform, float duration, engine::Vector3 eulerAngles,
                                    bool isRelative = false);
engine::TweenHandle localRotationFrom(engine::Transform& transform, float duration, engine::Quaternion rotation,
                                      bool isRelative = false);
engine::TweenHandle localRotationFrom(engine::Transform& transform, float duration, engine::Vector3 eulerAngles,
                                      bool isRelative = false);
engine::TweenHandle rotationTo(engine::Transform& transform, float duration, engine::Quaternion rotation,
                               bool isRelative = false);
engine::TweenHandle rotationTo(engine::Transform& transform, float duration, engine::Vector3 eulerAngles,
                               bool isRelative = false);
/// To the Euler angles (0, 0, angle): a turn in the screen's plane.
engine::TweenHandle rotationTo(engine::Transform& transform, float duration, float angle, bool isRelative = false);
engine::TweenHandle rotationFrom(engine::Transform& transform, float duration, engine::Quaternion rotation,
                                 bool isRelative = false);
engine::TweenHandle rotationFrom(engine::Transform& transform, float duration, engine::Vector3 eulerAngles,
                                 bool isRelative = false);

} // namespace octolane::TweenExtensions
