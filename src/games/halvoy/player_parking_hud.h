#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "games/halvoy/parking_states.h"
#include "tween/fades/fade_tween.h"

namespace octolane {

class HVY_PlayerCarParkingBehaviour;

/// The car's own display: the parking and stopping timers as filling circles, then the right or wrong icon.
class HVY_PlayerParkingHud : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<HVY_PlayerCarParkingBehaviour> parkingBehaviour;
    engine::Ref<engine::CanvasGroup> parking;     ///< The parking timer.
    engine::Ref<engine::CanvasGroup> stopping;    ///< The stopping timer.
    engine::Ref<engine::CanvasGroup> parkedRight; ///< The right icon.
    engine::Ref<engine::CanvasGroup> parkedWrong; ///< The wrong icon.
    engine::Ref<engine::Image> parkingCircle;
    engine::Ref<engine::Image> stoppingCircle;

private:
    REFLECT_FRIEND(HVY_PlayerParkingHud);

    void Parking(float progress);
    void Stopping(float progress);
    void StateChanged(ParkingState state);
    engine::Routine FadeParkingIconsAfterDelay();

    std::optional<CanvasGroupFadeTween> parkingFade;
    std::optional<CanvasGroupFadeTween> stoppingFade;
    std::optional<CanvasGroupFadeTween> parkingRightFade;
    std::optional<CanvasGroupFadeTween> parkingWrongFade;
    engine::RoutineHandle fadeParkingIconsAfterDelay;
};

} // namespace octolane
