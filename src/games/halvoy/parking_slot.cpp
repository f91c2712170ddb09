/*
 * Runs a slot from free to filled and keeps the level's two counts in step with it. Cars report
 * entering, leaving and parking; parking starts a routine that plays the halo, fills the slot,
 * adds the car to the count and then either tries to win or asks the garage for the next car.
 * `parkedCar` is set before that routine starts, so a car leaving midway can be recognised.
 */
#include "games/halvoy/parking_slot.h"

#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "flow/state/run_end.h"
#include "games/halvoy/garage.h"
#include "games/halvoy/level_state_machine.h"
#include "games/halvoy/player_car.h"
#include "tween/fades/component_fades.h"

namespace octolane {
namespace {

constexpr float HaloRiseSeconds = 0.08f;
constexpr float HaloFallSeconds = 0.65f;
constexpr double TextShownSeconds = 1.0; ///< Scaled seconds after the halo has gone.
constexpr float TextFadeSeconds = 0.25f;

void Show(engine::Transform* graphic, bool shown) {
    if (graphic) graphic->Object().SetActive(shown);
}

// Only the height goes to 0: (2, 3, 2) becomes (2, 0, 2), so the halo grows from the ground and
// sinks back into it.
engine::Vector3 Flattened(engine::Vector3 scale) { return {scale.x, 0, scale.z}; }

// A slot loaded without the game's frame (in a preview, say) counts nothing.
void AddSlots(int count) {
    if (HVY_LevelStateMachine* level = HVY_LevelStateMachine::Instance())
        level->SetCountOfCarToPark(level->CountOfCarToPark() + count);
}

void AddParkedCars(int count) {
    if (HVY_LevelStateMachine* level = HVY_LevelStateMachine::Instance())
        level->SetCountOfParkedCars(level->CountOfParkedCars() + count);
}

} // namespace

void HVY_ParkingSlot::SetState(ParkingSlotState value) {
    _state = value;
    Show(availableGraphic.Get(), value == ParkingSlotState::Available);
    Show(activatedGraphic.Get(), value == ParkingSlotState::Activated);
    Show(filledGraphic.Get(), value == ParkingSlotState::Filled);
}

void HVY_ParkingSlot::OnWake() {
    AddSlots(1);
    SetState(ParkingSlotState::Available);
}

// A filled slot stays filled when another car drives in. The parking sequence accepts only an
// activated slot, so that second car parks wrong.
void HVY_ParkingSlot::CarEntered(HVY_PlayerCar&) {
    if (_state == ParkingSlotState::Available) SetState(ParkingSlotState::Activated);
}

void HVY_ParkingSlot::CarExited(HVY_PlayerCar& playerCar) {
    // The car may leave before its routine has added it. The count then drops by 1 here and
    // regains it when the routine gets there, so the car still adds up to 0.
    if (parkedCar.Get() == &playerCar) {
        parkedCar = {};
        AddParkedCars(-1);
    }
    // With another car still parked here, the slot keeps its state.
    if (!parkedCar) SetState(ParkingSlotState::Available);
}

void HVY_ParkingSlot::CarParkedInto(HVY_PlayerCar& playerCar) {
    parkedCar = playerCar;
    StartRoutine(ParkedFeedback(playerCar));
}

engine::Routine HVY_ParkingSlot::ParkedFeedback(engine::Ref<HVY_PlayerCar> car) {
    halo->Object().SetActive(true);
    if (confettis) confettis->Play();
    if (parkedText) {
        // The previous celebration ended by fading the text out, so its alpha is restored before
        // it is shown.
        parkedText->SetAlpha(1);
        parkedText->Object().SetActive(true);
    }

    engine::Vector3 scale = halo->LocalScale();
    engine::TweenHandle rise = engine::TransformTween::ScaleFromTo(*halo, HaloRiseSeconds, Flattened(scale), scale);
    while (rise.IsRunning())
        co_await engine::NextFrame();

    // A car pushed out meanwhile has freed the slot again; it must stay free for the next car.
    if (parkedCar == car) SetState(ParkingSlotState::Filled);
    engine::TweenHandle fall = engine::TransformTween::ScaleFromTo(*halo, HaloFallSeconds, scale, Flattened(scale));
    while (fall.IsRunning())
        co_await engine::NextFrame();

    // The fall ends at height 0. Without this the next celebration would read a flat scale as the
    // full one and show no rise.
    halo->SetLocalScale(scale);
    halo->Object().SetActive(false);
    AddParkedCars(1);
    HVY_LevelStateMachine* level = HVY_LevelStateMachine::Instance();
    // Compared after this car is added: with 3 slots, the third car makes it 3 of 3 and tries to
    // win, while the second makes it 2 of 3 and brings out another car.
    if (level && level->CountOfParkedCars() == level->CountOfCarToPark())
        TryWin();
    else if (HVY_Garage* garage = HVY_Garage::Instance())
        garage->SpawnNewPlayerCar();

    co_await engine::Seconds(TextShownSeconds);
    if (parkedText) ComponentFadeExtensions::FadeOut(*parkedText, TextFadeSeconds);
}

REFLECT(HVY_ParkingSlot, engine::Component) {
    FIELDS(availableGraphic, activatedGraphic, filledGraphic, halo, confettis, parkedText, parkedCar, _state);
}
REFLECT(HVY_ParkingSlotTrigger, engine::Component) { FIELDS(parkingSlot); }

} // namespace octolane
