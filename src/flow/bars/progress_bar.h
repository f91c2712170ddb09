#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// What shows a bar's value.
enum class ProgressBarKind : int32_t {
    RectTransform = 0, ///< A rectangle whose size shows the value.
    ImageFill = 1,     ///< An image whose fill amount shows the value.
};

/// Which way a bar grows; which edge stays put comes from its anchors and pivot.
enum class ProgressBarDirection : int32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

/// Shows a value between 0 and its maximum as a sized rectangle or a filled image.
class ProgressBar : public engine::Component {
public:
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }

    float Value() const { return _value; }
    void SetValue(float value) { SetValue(value, isValueChangeAnimated); }
    /// Limits the value to 0..MaxValue; only an image fill is ever animated.
    void SetValue(float value, bool isAnimated);

    bool IsHorizontal() const;
    bool IsRectTransformProgress() const { return kind == ProgressBarKind::RectTransform; }
    bool IsImageFillProgress() const { return kind == ProgressBarKind::ImageFill; }

    /// The bar's size at the maximum: this object's own width or height, measured once.
    float MaxBarWidth();
    void InvalidateMaxBarWidth() { _maxBarWidth = UnmeasuredWidth; }

    void OnStart() override;
    void OnDisable() override;

    ProgressBarKind kind = ProgressBarKind::RectTransform;
    ProgressBarDirection direction = ProgressBarDirection::LeftToRight;
    engine::Ref<engine::RectTransform> bar; ///< Sized by the RectTransform kind.
    float minBarWidth = 0;                  ///< Units; the bar's size at 0.
    engine::Ref<engine::Image> image;       ///< Filled by the ImageFill kind.
    float maxFillAmount = 1;                ///< The fill amount at the maximum.
    bool isValueChangeAnimated = false;
    BaseTweenParameters animationParameters; ///< Of an animated fill.

private:
    REFLECT_FRIEND(ProgressBar);

    static constexpr float UnmeasuredWidth = -1;

    void Apply(bool isAnimated);
    void ApplyFill(bool isAnimated);
    /// The value's share of the maximum, 0 when there is no maximum to share.
    float Fraction() const;

    float maxValue = 10;
    float _value = 0;
    float _maxBarWidth = UnmeasuredWidth; ///< Units; measured on first use.
    engine::TweenHandle animationTween;   ///< The running fill.
};

} // namespace octolane
