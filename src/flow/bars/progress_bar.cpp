/*
 * Shows a limited value by sizing a rectangle or by filling an image, depending on the kind.
 * SetValue stores the value and calls Apply, which turns Fraction into a size or hands over to
 * ApplyFill, which sets the fill amount or starts a tween towards it. One fill tween is held at a
 * time, and disabling the component destroys it.
 */
#include "flow/bars/progress_bar.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/maths/math_util.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {
namespace {
constexpr int HorizontalAxis = 0;
constexpr int VerticalAxis = 1;
} // namespace

void ProgressBar::SetValue(float value, bool isAnimated) {
    // A negative maximum counts as 0, because std::clamp needs an upper limit no lower than its
    // lower one. With a maximum of 10, asking for 12 stores 10.
    value = std::clamp(value, 0.0f, std::max(maxValue, 0.0f));
    // Compared after limiting, so asking again for the value already held leaves a running fill to
    // finish.
    if (value == _value) return;
    _value = value;
    Apply(isAnimated);
}

bool ProgressBar::IsHorizontal() const {
    return direction == ProgressBarDirection::LeftToRight || direction == ProgressBarDirection::RightToLeft;
}

float ProgressBar::MaxBarWidth() {
    // A negative width means not measured yet. The measured size is then kept, so a later resize
    // of this object counts only after InvalidateMaxBarWidth.
    if (_maxBarWidth < 0) {
        engine::Vector2 size = GetComponent<engine::RectTransform>()->Size();
        _maxBarWidth = IsHorizontal() ? size.x : size.y;
    }
    return _maxBarWidth;
}

void ProgressBar::OnStart() { Apply(false); }

void ProgressBar::OnDisable() { animationTween.Destroy(); }

float ProgressBar::Fraction() const {
    return maxValue > 0 ? MathUtil::Interpolate(_value, 0, maxValue, 0, 1, EaseType::Linear) : 0.0f;
}

void ProgressBar::Apply(bool isAnimated) {
    if (IsImageFillProgress()) {
        ApplyFill(isAnimated);
        return;
    }
    // With a minimum of 20, a full size of 220 and half the maximum value, the bar gets 20 + 200 *
    // 0.5 = 120.
    float width = minBarWidth + (MaxBarWidth() - minBarWidth) * Fraction();
    bar->SetSizeWithCurrentAnchors(IsHorizontal() ? HorizontalAxis : VerticalAxis, width);
}

void ProgressBar::ApplyFill(bool isAnimated) {
    // A running fill would go on writing over the value set now.
    animationTween.Destroy();
    animationTween = {};
    float target = maxFillAmount * Fraction();
    if (!isAnimated) {
        image->SetFillAmount(target);
        return;
    }
    // The callbacks capture their own Ref to the image, so they do not read this component's field
    // while the tween runs.
    engine::Ref<engine::Image> filled = image;
    animationTween = TweenExtensions::floatFuncTo(
        *image, [filled](float amount) { filled->SetFillAmount(amount); }, [filled] { return filled->FillAmount(); },
        animationParameters.duration, target);
    animationTween.SetOwner(*this);
    TweenExtensions::eases(TweenExtensions::delays(animationTween, animationParameters.delay),
                           animationParameters.ease);
}

REFLECT_ENUM(ProgressBarKind, RectTransform, ImageFill);
REFLECT_ENUM(ProgressBarDirection, LeftToRight, RightToLeft, TopToBottom, BottomToTop);
REFLECT(ProgressBar, engine::Component) {
    FIELDS(kind, direction, bar, minBarWidth, image, maxFillAmount, isValueChangeAnimated, animationParameters,
           maxValue);
    // The cast picks the one-argument overload, so a value set through reflection is animated as
    // isValueChangeAnimated says.
    type.Property("Value", &ProgressBar::Value, static_cast<void (ProgressBar::*)(float)>(&ProgressBar::SetValue));
}

} // namespace octolane
