#include "tween/core/anchored_position_tween.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tweening/transform_tweens.h"

namespace octolane {

AnchoredPositionTweenProperty::AnchoredPositionTweenProperty(engine::Vector3 endValue, bool isRelative)
    : TweenProperty(isRelative), givenEnd(endValue) {}

bool AnchoredPositionTweenProperty::ValidateTarget(engine::EngineObject* target) {
    return engine::TweenedTransform(target) != nullptr;
}

void AnchoredPositionTweenProperty::PrepareForUse() {
    if (prepared) return;
    prepared = true;
    if (engine::Transform* transform = engine::TweenedTransform(Target()))
        rectTransform = transform->Object().GetComponent<engine::RectTransform>();
    if (!rectTransform) return;
    engine::Vector2 present = rectTransform->AnchoredPosition();
    span = SpanFrom(engine::Vector3(present.x, present.y, 0), givenEnd);
}

void AnchoredPositionTweenProperty::Tick(float elapsed) {
    engine::RectTransform* target = rectTransform.Get();
    if (!target) return;
    engine::Vector3 value = Blend(span, elapsed);
    target->SetAnchoredPosition({value.x, value.y});
}

} // namespace octolane
