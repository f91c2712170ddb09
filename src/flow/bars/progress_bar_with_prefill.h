#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// Shows a new progress at once on one bar and lets a second bar catch up with it.
class ProgressBarWithPrefill : public engine::Component {
public:
    float Progress() const { return _progress; }
    /// Limits the progress to 0..1.
    void SetProgress(float progress);
    /// The middle of the filling bar's right edge in the world; this object's position without a filling bar.
    engine::Vector3 GetFillPosition() const;

    void OnAuthored() override;
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::RectTransform> preFillingBar; ///< Shows the new progress at once.
    engine::Ref<engine::RectTransform> fillingBar;    ///< Catches up with a tween.
    float fillDelay = 0;                              ///< Seconds.
    float fillDuration = 0.5f;                        ///< Seconds.
    EaseType fillEase = EaseType::Linear;

private:
    REFLECT_FRIEND(ProgressBarWithPrefill);

    static void SetWidth(engine::RectTransform* bar, float width);

    float referenceWith = 0; ///< Units: the width of a full bar, this object's own.
    float _progress = 0;
    engine::TweenHandle tween;
};

} // namespace octolane
