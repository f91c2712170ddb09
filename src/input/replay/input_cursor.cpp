/*
 * Shows a picture at the pointer when button 0 goes down, moves it along and hides it again after
 * the release or a countdown. Waking caches the components that carry opacity, and starting
 * switches the picture off until the first press. Each frame then reads the current source from
 * InputSync, places the picture, starts the show or hide animation and corrects the mirroring.
 * Both animations share one tween handle, so a new one replaces the one still running.
 */
#include "input/replay/input_cursor.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/plane.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_config.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "input/source/input_sync.h"

namespace octolane {

REFLECT_STRUCT(AnimateParameters) { FIELDS(delay, duration, ease, scale, alpha); }
REFLECT_ENUM(CursorOrientation, None, MirrorAxisSign, MirrorAxisSignInverse);
// The image, group, tween and countdown are left out of the field list, because they are filled in
// while the component runs.
REFLECT(InputCursor, engine::Component) {
    FIELDS(canvas, graphic, graphicScale, graphicAlpha, alwaysFollowInput, hideWhenInactive, minDurationToShow,
           animateFrom, animateTo, horizontalOrientation, verticalOrientation, orientateToward);
}

namespace {

constexpr float OverlayRayDepth = 1000; ///< How far before an overlay canvas its pointer ray starts.

// A zero difference counts as positive.
float SideOf(float value, float reference) { return value - reference >= 0 ? 1.0f : -1.0f; }

// Takes the magnitude of the scale and sets its sign anew, so applying it repeatedly changes
// nothing further. With side -1, both 2 and -2 become -2 for MirrorAxisSign and 2 for
// MirrorAxisSignInverse.
float MirroredAxis(float scale, CursorOrientation orientation, float side) {
    switch (orientation) {
    case CursorOrientation::MirrorAxisSign: return std::fabs(scale) * side;
    case CursorOrientation::MirrorAxisSignInverse: return -std::fabs(scale) * side;
    case CursorOrientation::None: break;
    }
    return scale;
}

} // namespace

void InputCursor::OnAuthored() {
    auto children = GetTransform().Object().Children();
    // The first child becomes the picture; without children, graphic keeps its value.
    if (!children.empty()) graphic = children.front()->GetTransform();
}

void InputCursor::OnWake() {
    if (!canvas) canvas = engine::World::FindObjectOfType<engine::Canvas>();
    if (!graphic) return;
    // Looked up once here, so a picture assigned later would not bring its own image or group
    // along. Either may be absent; SetOpacity and Opacity handle that.
    image = graphic->Object().GetComponent<engine::Image>();
    group = graphic->Object().GetComponent<engine::CanvasGroup>();
}

void InputCursor::OnStart() {
    if (graphic) graphic->Object().SetActive(false);
}

void InputCursor::OnFrame() {
    if (!graphic) return;
    IInput& input = InputSync::Input();
    bool wentDown = input.GetMouseButtonDown(0);
    if (wentDown) {
        // Only a press activates the picture. With alwaysFollowInput it still moves beforehand,
        // but stays inactive.
        graphic->Object().SetActive(true);
        timeToWaitBeforeHiding = minDurationToShow;
    }
    if (alwaysFollowInput || input.GetMouseButton(0)) FollowPointer(input.mousePosition());
    // Comes after FollowPointer because Show mirrors by the side the picture stands on, which must
    // be that of the new position.
    if (wentDown) Show();
    bool hide = false;
    // The countdown runs from the press, so a press held longer than the minimum starts hiding too.
    if (timeToWaitBeforeHiding > 0) {
        timeToWaitBeforeHiding -= static_cast<float>(engine::Time::Delta());
        hide = timeToWaitBeforeHiding <= 0;
    }
    // A release restarts the countdown in full. With a minimum of 0.5, a press at 1.0 and a
    // release at 1.2 hide the picture at about 1.7, not 1.5. With a minimum of 0 no countdown runs
    // and hiding starts in the frame of the release.
    if (input.GetMouseButtonUp(0)) {
        if (minDurationToShow > 0)
            timeToWaitBeforeHiding = minDurationToShow;
        else
            hide = true;
    }
    // The picture may have crossed the reference point since the last frame, and a running tween
    // writes a scale whose sign was chosen when it started, so the sign is set again here.
    graphic->SetLocalScale(Mirrored(graphic->LocalScale()));
    if (hide) Hide();
}

void InputCursor::FollowPointer(engine::Vector2 screen) {
    engine::Transform* parent = graphic->Parent();
    if (!parent) return;
    // An overlay canvas, a missing canvas and a canvas without a camera all take the second path
    // below, where screen pixels serve directly as world x and y.
    engine::Camera* camera = canvas && !canvas->IsOverlay() ? canvas->WorldCamera() : nullptr;
    engine::Ray ray = camera ? camera->ScreenPointToRay({screen.x, screen.y, 0})
                             : engine::Ray({screen.x, screen.y, -OverlayRayDepth}, {0, 0, 1});
    // The pointer is projected onto the plane the parent lies in, then expressed in the parent's
    // space, so the picture lands under the pointer even when the canvas is tilted or scaled. If
    // the ray misses the plane, the picture stays where it was.
    engine::Plane plane(parent->Forward(), parent->Position());
    float distance = 0;
    if (!plane.Raycast(ray, distance)) return;
    engine::Vector3 local = parent->InverseTransformPoint(ray.GetPoint(distance));
    graphic->SetLocalPosition({local.x, local.y, 0});
}

void InputCursor::Show() {
    // Show and Hide drive the same scale and opacity, so the previous animation has to go before
    // new values are set, or it would go on writing over them.
    tween.Destroy();
    engine::Vector3 target = Mirrored(engine::Vector3::One() * graphicScale);
    // Without a duration the final look is set at once and no tween is created.
    if (animateFrom.duration <= 0) {
        SetOpacity(graphicAlpha);
        graphic->SetLocalScale(target);
        return;
    }
    // animateFrom holds the look the picture starts from; it grows from there to graphicScale and
    // graphicAlpha. In Hide, animateTo holds the look it ends with.
    SetOpacity(animateFrom.alpha);
    graphic->SetLocalScale(Mirrored(engine::Vector3::One() * animateFrom.scale));
    Animate(animateFrom, graphicAlpha, target, false);
}

void InputCursor::Hide() {
    tween.Destroy();
    // Starts from whatever scale and opacity the picture has now, so a show that is cut short
    // turns round without a jump.
    Animate(animateTo, animateTo.alpha, Mirrored(engine::Vector3::One() * animateTo.scale), true);
}

// The cursor shows also while the game is paused, so its animations run on the clock that ignores the time scale.
void InputCursor::Animate(const AnimateParameters& animation, float alpha, engine::Vector3 scale, bool hidesAfter) {
    // The callbacks hold a reference rather than a raw this, since the tween can finish after the
    // cursor has gone; the completion callback checks for that.
    engine::Ref<InputCursor> self(*this);
    engine::TweenConfig config;
    config.Scale(scale)
        .FloatFunc([self](float value) { self->SetOpacity(value); }, [self] { return self->Opacity(); }, alpha)
        .SetDelay(animation.delay)
        .SetEase(animation.ease)
        .SetUpdateType(engine::TweenUpdateType::TimeScaleIndependentUpdate)
        .SetOnComplete([self, hidesAfter](const engine::TweenHandle&) {
            InputCursor* cursor = self.Get();
            if (!cursor) return;
            // Clears the finished handle first, so that a later Show or Hide doesn't act on a
            // tween that has ended.
            cursor->tween = {};
            if (hidesAfter && cursor->hideWhenInactive && cursor->graphic) cursor->graphic->Object().SetActive(false);
        });
    tween = engine::TweenEngine::To(*graphic, animation.duration, config);
}

engine::Vector3 InputCursor::Mirrored(engine::Vector3 scale) const {
    if (horizontalOrientation == CursorOrientation::None && verticalOrientation == CursorOrientation::None)
        return scale;
    // Compared in world space; the reference's z plays no part.
    engine::Vector3 reference = orientateToward ? orientateToward->Position() : engine::Vector3::Zero();
    engine::Vector3 at = graphic->Position();
    scale.x = MirroredAxis(scale.x, horizontalOrientation, SideOf(at.x, reference.x));
    scale.y = MirroredAxis(scale.y, verticalOrientation, SideOf(at.y, reference.y));
    return scale;
}

// The picture takes its opacity from its image, else from its canvas group; with neither it has none to change.
void InputCursor::SetOpacity(float alpha) {
    if (engine::Image* picture = image.Get()) {
        engine::Color color = picture->GetColor();
        color.a = alpha;
        picture->SetColor(color);
    } else if (engine::CanvasGroup* pictureGroup = group.Get()) {
        pictureGroup->SetAlpha(alpha);
    }
}

float InputCursor::Opacity() const {
    if (const engine::Image* picture = image.Get()) return picture->GetColor().a;
    if (const engine::CanvasGroup* pictureGroup = group.Get()) return pictureGroup->Alpha();
    return 1;
}

} // namespace octolane
