#pragma once

#include <functional>
#include <string>

#include "engine/core/engine_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane::TweenExtensions {

/// Sets the completion handler (replacing any) to one that destroys the tween's target, when it has one.
engine::TweenHandle destroyOnEnd(engine::TweenHandle tween);

// One-line registered to-tweens of a value of the object; the object is the target, so the tween ends with it.
engine::TweenHandle floatPropTo(engine::EngineObject& object, std::string propertyName, float duration, float endValue,
                                bool isRelative = false);
engine::TweenHandle floatTo(engine::EngineObject& object, std::string fieldName, float duration, float endValue,
                            bool isRelative = false);
engine::TweenHandle floatFuncTo(engine::EngineObject& object, std::function<void(float)> setter,
                                std::function<float()> getter, float duration, float endValue, bool isRelative = false);
engine::TweenHandle vector3PropTo(engine::EngineObject& object, std::string propertyName, float duration,
                                  engine::Vector3 endValue, bool isRelative = false);
engine::TweenHandle vector3To(engine::EngineObject& object, std::string fieldName, float duration,
                              engine::Vector3 endValue, bool isRelative = false);
engine::TweenHandle colorPropTo(engine::EngineObject& object, std::string propertyName, float duration,
                                engine::Color endValue, bool isRelative = false);
engine::TweenHandle anchoredPositionTo(engine::RectTransform& rectTransform, float duration, engine::Vector3 endValue,
                                       bool isRelative = false);

} // namespace octolane::TweenExtensions
