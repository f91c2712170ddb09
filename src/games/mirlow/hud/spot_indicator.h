#pragma once

#include <optional>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/image.h"
#include "tween/fades/fade_tween.h"

namespace octolane {

class MRW_PotentialSpot;

/// The pointer at the screen's edge that shows the way to the zone, with the client's face or the destination's icon.
class MRW_SpotIndicator : public UpdateableBehaviour {
public:
    engine::Ref<engine::Transform> worldTransform; ///< What it points at; nothing happens while unset.
    engine::Ref<engine::Camera> uiCamera;
    engine::Vector2 offset;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> graphic;        ///< The arrow, turned toward the target.
    engine::Ref<engine::Transform> upRightGraphic; ///< Kept unrotated.
    engine::Ref<engine::Transform> landmarkIcon;
    engine::Ref<engine::Transform> faceIcon;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Image> faceOutline;
    float parentFrameMargin = 0;  ///< Pixels kept free inside the parent's rectangle.
    engine::Rect parentFrameRect; ///< The parent's rectangle shrunk by the margin, centred on the parent.

    void SetClientFace(engine::Sprite* sprite);
    void SetupForDestinationSpot(MRW_PotentialSpot& spot);

    void OnStart() override;
    void OnEnable() override;

protected:
    void OnUpdate() override;

private:
    std::optional<CanvasGroupFadeTween> fadeTween;
};

} // namespace octolane
