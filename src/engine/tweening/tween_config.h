#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/inline_vector.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tweening/ease.h"
#include "engine/tweening/tween_handle.h"
#include "engine/tweening/tween_property.h"
#include "engine/tweening/tween_types.h"

namespace engine {

/// What a single tween is to animate and how: its properties (one or several), ease, delay, loops and clock.
/// Every builder returns the same config, so calls chain.
class TweenConfig {
public:
    TweenConfig() = default;
    TweenConfig(TweenConfig&&) = default;
    TweenConfig& operator=(TweenConfig&&) = default;

    // Transform kinds act on a transform, or on the transform of a scene object or component.
    TweenConfig& Position(Vector3 end, bool isRelative = false);
    TweenConfig& LocalPosition(Vector3 end, bool isRelative = false);
    TweenConfig& Scale(Vector3 end, bool isRelative = false);
    TweenConfig& Scale(float end, bool isRelative = false);
    TweenConfig& EulerAngles(Vector3 end, bool isRelative = false);
    TweenConfig& LocalEulerAngles(Vector3 end, bool isRelative = false);
    TweenConfig& Rotation(Quaternion end, bool isRelative = false);
    TweenConfig& LocalRotation(Quaternion end, bool isRelative = false);

    TweenConfig& FloatFunc(std::function<void(float)> setter, std::function<float()> getter, float end,
                           bool isRelative = false);
    TweenConfig& Vector3Func(std::function<void(Vector3)> setter, std::function<Vector3()> getter, Vector3 end,
                             bool isRelative = false);
    TweenConfig& ColorFunc(std::function<void(Color)> setter, std::function<Color()> getter, Color end,
                           bool isRelative = false);
    /// A reflected field of the target, by name.
    TweenConfig& FloatField(std::string name, float end, bool isRelative = false);
    TweenConfig& Vector3Field(std::string name, Vector3 end, bool isRelative = false);
    /// The colour, or only the alpha, of a target whose class has registered its colour (or of the first such
    /// component of a scene object).
    TweenConfig& ColorProperty(Color end, bool isRelative = false);
    /// A colour of that name, such as a material's by shader property name.
    TweenConfig& NamedColor(std::string name, Color end, bool isRelative = false);
    /// A property that changes nothing: the tween is a pure timer.
    TweenConfig& Empty();
    TweenConfig& Add(std::unique_ptr<TweenProperty> property);

    TweenConfig& SetDelay(float seconds);
    TweenConfig& SetLoops(int count, TweenLoopType type = TweenLoopType::Loop);
    TweenConfig& SetEase(EaseType ease);
    TweenConfig& SetEaseCurve(Curve curve);
    TweenConfig& SetUpdateType(TweenUpdateType type);
    TweenConfig& SetOnComplete(TweenHandle::CompletionHandler handler);

private:
    friend class TweenEngine;

    static constexpr size_t InlineProperties = 2; ///< Most tweens animate one or two values.

    InlineVector<std::unique_ptr<TweenProperty>, InlineProperties> properties;
    float delay = 0.0f; ///< Seconds.
    int loops = 1;
    TweenLoopType loopType = TweenLoopType::Loop;
    EaseType ease = EaseType::Linear;
    std::optional<Curve> easeCurve;
    TweenUpdateType updateType = TweenUpdateType::Update;
    TweenHandle::CompletionHandler onComplete;
};

} // namespace engine
