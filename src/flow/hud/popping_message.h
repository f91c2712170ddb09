#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "foundation/scene/transform_placement.h"

namespace octolane {

enum class ActionOnFinish : int32_t { None = 0, Inactive = 1, Destroy = 2, Callback = 3 };

/// An element that plays a little show each time it is enabled: it fades and scrolls in, blinks, fades and scrolls
/// out, then finishes as told. Times are seconds of game time, distances local units.
class PoppingMessage : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual engine::Routine Animate();

    float fadeInDelay = 0.0f;
    float fadeInDuration = 0.5f; ///< 0 disables the fade-in.
    EaseType fadeInEase = EaseType::Linear;
    float scrollInDuration = 1.0f;
    float scrollInDistance = 1.0f; ///< Upward; 0 disables the scroll-in.
    EaseType scrollInEase = EaseType::Linear;

    bool blinkToInfinity = false;
    float blinkDelay = 0.0f;
    float blinkCount = 3.0f; ///< A fractional count gives one blink more than its whole part; 0 disables blinking.
    float blinkInTime = 0.125f;
    EaseType blinkInEase = EaseType::Linear;
    float blinkInPause = 0.125f; ///< Wait after each blink.
    float blinkOutTime = 0.125f;
    EaseType blinkOutEase = EaseType::Linear;
    float blinkOutPause = 0.125f; ///< Gap between blinking out and back in.
    float blinkOutAlpha = 0.0f;

    float fadeOutDelay = 0.0f;
    float fadeOutDuration = 0.5f; ///< 0 disables the fade-out.
    EaseType fadeOutEase = EaseType::Linear;
    float scrollOutDuration = 0.5f;
    float scrollOutDistance = 1.0f; ///< Upward; 0 disables the scroll-out.
    EaseType scrollOutEase = EaseType::Linear;

    bool scrollIsRotated = false; ///< Scrolls along the element's own up instead of its parent's.
    ActionOnFinish actionOnFinish = ActionOnFinish::None;
    std::function<void(PoppingMessage&)> callbackOnFinish; ///< For ActionOnFinish::Callback.

protected:
    engine::Routine FadeIn();
    engine::Routine Blink();
    engine::Routine FadeOut();

private:
    REFLECT_FRIEND(PoppingMessage);

    engine::Vector3 ScrollOffset(float distance) const;
    engine::TweenHandle Scroll(float distance, float duration, EaseType ease);
    /// Starts the chain as the running phase's and waits until it completes.
    engine::Routine RunChain(engine::TweenChain chain);
    void Finish();

    engine::TweenHandle tween; ///< The chain of the running phase.
    TransformState initialTransform;
    engine::RoutineHandle show;
};

} // namespace octolane
