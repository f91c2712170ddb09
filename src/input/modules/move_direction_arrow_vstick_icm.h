#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

/// Pushes out and grows a direction arrow with the stick's value.
class MoveDirectionArrowVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> directionArrow;
    float directionArrowMinDistance = 3;       ///< Local z at value 0.
    float directionArrowMaxDistance = 4;       ///< Local z at value 1.
    float directionArrowScaleZeroDistance = 3; ///< Local z at which the arrow has scale 0.
    float directionArrowScaleOneDistance = 4;  ///< Local z at which the arrow has scale 1.

    void OnAuthored() override;
    void OnFrame() override;
};

} // namespace octolane
