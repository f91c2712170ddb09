#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "flow/hud/number_widgets.h"
#include "input/touch/touchable.h"
#include "tween/fades/component_fades.h"

namespace octolane {

/// The burst of currency that gathers and flies from a claim button to the total's widget.
class CurrencyPopParticleSystem : public engine::Component {
public:
    void OnStart() override;

    /// Runs on the claim button, so that it outlives nothing but the button.
    engine::Routine PlayEffectCoroutine(engine::Ref<engine::Transform> targetDestination);

private:
    REFLECT_FRIEND(CurrencyPopParticleSystem);

    void RecordInitialPose();

    engine::Vector3 initialScale;    ///< Local.
    engine::Vector3 initialPosition; ///< World.
    bool isRecorded = false;
};

/// A button that claims a reward on release: it plays its pop effect, then announces the end of the claim.
class CurrencyClaimButton : public Touchable, public IFadeableCanvasGroup {
public:
    static constexpr const char* SlotCounterPath = "Slot.Number";
    static constexpr const char* PopFXName = "Pop FX";

    std::function<bool()> CanClaim; ///< Asked at each release; unset claims every time.
    engine::Event<> ClaimStarted;
    engine::Event<> ClaimEnded;

    /// The widget under "Slot.Number", looked up on every use.
    CounterWidget* SlotCounter();

    void OnPointerUp(engine::PointerEvent& event) override;

    engine::Ref<engine::Transform> rewardFXDestination;

private:
    REFLECT_FRIEND(CurrencyClaimButton);

    engine::Routine ClaimSequence();

    engine::RoutineHandle currencyPopFXCoroutine;
};

} // namespace octolane
