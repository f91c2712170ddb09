#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Transform;
} // namespace engine

namespace octolane {

/// One of the cursor's animations.
struct AnimateParameters {
    float delay = 0;        ///< Seconds.
    float duration = 0.25f; ///< Seconds.
    EaseType ease = EaseType::QuadInOut;
    float scale = 0.25f;
    float alpha = 0.25f;
};

/// How the cursor picture is mirrored on one axis, by the side of a reference point it stands on.
enum class CursorOrientation { None = 0, MirrorAxisSign = 1, MirrorAxisSignInverse = 2 };

/// Draws a pointer picture where the current input source points, so that a replay shows the recorded finger.
class InputCursor : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;     ///< Whose camera converts positions; the first canvas when not set.
    engine::Ref<engine::Transform> graphic; ///< The cursor picture.
    float graphicScale = 1;
    float graphicAlpha = 1;
    engine::Ref<engine::Image> image;       ///< Found on the picture when waking.
    engine::Ref<engine::CanvasGroup> group; ///< Found on the picture when waking.
    bool alwaysFollowInput = false;         ///< Follows the pointer also while nothing is held.
    bool hideWhenInactive = true;           ///< Deactivates the picture when it has hidden.
    float minDurationToShow = 0;            ///< Seconds the cursor stays after a press or a release.
    AnimateParameters animateFrom;
    AnimateParameters animateTo;
    engine::TweenHandle tween;
    float timeToWaitBeforeHiding = 0; ///< Seconds.
    CursorOrientation horizontalOrientation = CursorOrientation::None;
    CursorOrientation verticalOrientation = CursorOrientation::None;
    engine::Ref<engine::Transform> orientateToward; ///< The world origin when not set.

    void OnAuthored() override;
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void FollowPointer(engine::Vector2 screen);
    void Show();
    void Hide();
    void Animate(const AnimateParameters& animation, float alpha, engine::Vector3 scale, bool hidesAfter);
    engine::Vector3 Mirrored(engine::Vector3 scale) const;
    void SetOpacity(float alpha);
    float Opacity() const;
};

} // namespace octolane
