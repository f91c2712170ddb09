#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_property.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane {

/// The anchored position of the rect transform of the target's object; the z of the end vector is not used. Like the
/// position kinds it prepares once, so a tween that restarts keeps its first start and change.
class AnchoredPositionTweenProperty : public engine::TweenProperty {
public:
    AnchoredPositionTweenProperty(engine::Vector3 endValue, bool isRelative);

    bool ValidateTarget(engine::EngineObject* target) override;
    void PrepareForUse() override;
    void Tick(float elapsed) override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 givenEnd;
    engine::TweenSpan<engine::Vector3> span;
    bool prepared = false;
};

} // namespace octolane
