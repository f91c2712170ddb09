/*
 * Plays the win banner and the tap step that can follow it. Initialize undoes what an earlier Play
 * changed, so the same objects can be shown again after each win. Play fades in, waits, and either
 * ends there or moves the text, opens the header and shrinks the smiley.
 */
#include "flow/sequences/level_complete_sequence.h"

#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "flow/layout/rect_transform_extensions.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {
namespace {
constexpr float CompactTextY = -140.0f;
constexpr float HeaderHeight = 180.0f;
constexpr float HeaderSeconds = 0.5f;
constexpr float SmileyOutSeconds = 0.25f;
} // namespace

void LevelCompleteSequence::Initialize() {
    AnimatedSequence::Initialize();
    // Later calls find the text where the compact layout left it, so only the first one may record
    // the position.
    if (firstTimeInitialized) {
        textInitialPosition = text->AnchoredPosition();
        firstTimeInitialized = false;
    }
    topHeader->Object().SetActive(false);
    // A compact transition ends by scaling the smiley to zero.
    smiley->SetLocalScale(engine::Vector3::One());
    text->SetAnchoredPosition(textInitialPosition);
}

engine::Routine LevelCompleteSequence::Play() {
    engine::Ref<LevelCompleteSequence> self(*this);
    FadeableExtensions::FadeIn(*this);
    for (engine::Ref<engine::ParticleSystem> confetti : confettis)
        confetti->Play();
    if (waitDuration > 0) co_await engine::Seconds(waitDuration);
    // Without the compact layout the step ends here and the banner stays as it is.
    if (!self->transitionToCompactLayout) co_return;

    engine::RectTransform& banner = *self->text;
    engine::Vector2 from = banner.AnchoredPosition();
    engine::TweenHandle textTween = TweenExtensions::eases(
        TweenExtensions::anchoredPositionTo(banner, self->transitionDuration, {from.x, CompactTextY, 0}),
        EaseType::QuadInOut);

    engine::Ref<engine::RectTransform> header = self->topHeader;
    header->Object().SetActive(true);
    RectTransformExtensions::SetHeight(*header, 0);
    engine::TweenHandle headerTween = TweenExtensions::floatFuncTo(
        *header, [header](float height) { RectTransformExtensions::SetHeight(*header, height); },
        [header] { return RectTransformExtensions::GetHeight(*header); }, HeaderSeconds, HeaderHeight);
    // The delay makes the header finish together with the text: a transition of 0.8 s waits 0.3 s
    // and then grows for 0.5 s, while the default 0.5 s waits not at all.
    TweenExtensions::eases(TweenExtensions::delays(headerTween, self->transitionDuration - HeaderSeconds),
                           EaseType::QuadInOut);

    while (textTween.IsRunning())
        co_await engine::NextFrame();
    // Not awaited, so the routine ends while the smiley is still shrinking.
    TweenExtensions::eases(engine::TransformTween::ScaleTo(*self->smiley, SmileyOutSeconds, 0.0f), EaseType::QuadInOut);
}

engine::Routine NextLevelSequence::Play() {
    engine::Ref<NextLevelSequence> self(*this);
    FadeableExtensions::FadeIn(*this);
    // The fade is not awaited, so a touch can end the step before it is fully visible.
    co_await self->touchZone->WaitForTouchDown();
}

REFLECT(LevelCompleteSequence, AnimatedSequence) {
    FIELDS(confettis, smiley, text, topHeader, waitDuration, transitionToCompactLayout, transitionDuration,
           textInitialPosition, firstTimeInitialized);
}
REFLECT(NextLevelSequence, AnimatedSequence) { FIELDS(touchZone); }

} // namespace octolane
