/*
 * Judges where a car comes to rest. The vehicle's moving and stopped events choose the state, and
 * the state chooses which timer `OnFrame` runs; a full timer starts the parking sequence, which
 * settles right or wrong. Trigger volumes keep `parkingSlotEnteredInto` up to date, and both the
 * choice of timer and the verdict depend on it. Driving off before a timer is full clears all the
 * timers, so rest time doesn't add up across stops.
 */
#include "games/halvoy/player_car_parking_behaviour.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "games/halvoy/garage.h"
#include "games/halvoy/parking_slot.h"
#include "games/halvoy/player_car.h"

namespace octolane {
namespace {

constexpr float SpawnAreaRadius = 4;        ///< World units around the garage's spawn point.
constexpr float DelayBeforeStopping = 0.5f; ///< Seconds, counted in physics steps.
constexpr double WrongParkToNextCar = 0.5;  ///< Scaled seconds.
constexpr float ParkedDrag = 5;

HVY_ParkingSlot* SlotOf(engine::Collider& collider) {
    auto* trigger = collider.Object().GetComponent<HVY_ParkingSlotTrigger>();
    return trigger ? trigger->parkingSlot.Get() : nullptr;
}

} // namespace

void HVY_PlayerCarParkingBehaviour::OnWake() {
    controller->Moving.Add(this, &HVY_PlayerCarParkingBehaviour::ControllerMoving);
    controller->Stopped.Add(this, &HVY_PlayerCarParkingBehaviour::ControllerStopped);
}

void HVY_PlayerCarParkingBehaviour::OnStart() {
    if (carSmoke) carSmoke->Stop();
}

void HVY_PlayerCarParkingBehaviour::OnDestroy() {
    if (!controller) return;
    controller->Moving.Remove(this, &HVY_PlayerCarParkingBehaviour::ControllerMoving);
    controller->Stopped.Remove(this, &HVY_PlayerCarParkingBehaviour::ControllerStopped);
}

// Listeners hear real changes only, so setting the same state again does not restart the display's
// fades.
void HVY_PlayerCarParkingBehaviour::SetState(ParkingState value) {
    if (value == _state) return;
    _state = value;
    StateChanged.Raise(value);
}

void HVY_PlayerCarParkingBehaviour::ControllerMoving() {
    SetState(ParkingState::Moving);
    if (carSmoke) carSmoke->Play();
    timeInDelay = 0;
    timeAtParking = 0;
    timeAtStopping = 0;
}

void HVY_PlayerCarParkingBehaviour::ControllerStopped() {
    if (carSmoke && carSmoke->IsEmitting()) carSmoke->Stop();
    // A car at rest off the ground keeps its previous state, so this stop starts no timer.
    if (!controller->IsGrounded()) return;
    HVY_Garage* garage = HVY_Garage::Instance();
    // Tested before the slot, so a car resting within 4 units of the spawn point starts no timer,
    // even inside a slot. Without this a car that has yet to set off would be judged as parked
    // wrong.
    if (garage && engine::Vector3::Distance(rigidbody->Position(), garage->spawnPoint->Position()) < SpawnAreaRadius) {
        SetState(ParkingState::NotStarted);
    } else if (parkingSlotEnteredInto) {
        timeInDelay = 0;
        SetState(ParkingState::Parking);
    } else {
        // Outside a slot the delay comes first and the stopping time follows: with the defaults,
        // 0.5 of delay and then 2 seconds at rest. In a slot the delay is 0 and only the 0.75
        // seconds count.
        timeInDelay = DelayBeforeStopping;
        SetState(ParkingState::Stopping);
    }
}

void HVY_PlayerCarParkingBehaviour::OnFrame() {
    if (!playerController->IsControlledByPlayer()) return;
    if (timeInDelay > 0) {
        // The delay is counted in physics steps, one a frame whatever the frame rate.
        timeInDelay -= static_cast<float>(engine::Time::FixedDelta());
        if (timeInDelay > 0) return;
    }
    // The state picks at most one timer; in every other state neither advances. The sequence sets
    // a parked state, which keeps it from being started again on the next frame.
    const bool counted = (_state == ParkingState::Stopping && CountDown(timeAtStopping, timeToStop, Stopping)) ||
                         (_state == ParkingState::Parking && CountDown(timeAtParking, timeToPark, Parking));
    if (counted) StartRoutine(ParkingSequence());
}

// With a duration of 0.75, 0.3 seconds at rest gives a progress of 0.4. The clamp keeps the last
// report at 1 when a frame overshoots, and `duration` must be above 0 because it divides.
bool HVY_PlayerCarParkingBehaviour::CountDown(float& elapsed, float duration, const engine::Event<float>& progress) {
    elapsed += static_cast<float>(engine::Time::Delta());
    progress.Raise(engine::Mathf::Clamp01(elapsed / duration));
    if (elapsed < duration) return false;
    elapsed = 0;
    return true;
}

void HVY_PlayerCarParkingBehaviour::OnTriggerEnter(engine::Collider& other) {
    HVY_ParkingSlot* slot = SlotOf(other);
    if (!slot) return;
    parkingSlotEnteredInto = slot;
    slot->CarEntered(*playerCar);
}

void HVY_PlayerCarParkingBehaviour::OnTriggerExit(engine::Collider& other) {
    HVY_ParkingSlot* slot = SlotOf(other);
    if (!slot || slot != parkingSlotEnteredInto.Get()) return;
    slot->CarExited(*playerCar);
    parkingSlotEnteredInto = {};
}

engine::Routine HVY_PlayerCarParkingBehaviour::ParkingSequence() {
    rigidbody->SetVelocity({});
    if (directionArrow) directionArrow->Object().SetActive(false);
    // Having entered a slot is not enough: one already filled never became activated for this car,
    // so it counts as wrong.
    if (parkingSlotEnteredInto && parkingSlotEnteredInto->State() == ParkingSlotState::Activated) {
        SetState(ParkingState::ParkedRight);
        // No car is requested on this path, because the slot's own routine brings out the next one
        // or tries to win.
        parkingSlotEnteredInto->CarParkedInto(*playerCar);
    } else {
        // Set before the wait, so both timers stand idle while the player still has control.
        SetState(ParkingState::ParkedWrong);
        if (isControllerByPlayer) {
            co_await engine::Seconds(WrongParkToNextCar);
            if (HVY_Garage* garage = HVY_Garage::Instance()) garage->SpawnNewPlayerCar();
        }
    }
    // The handover happens once per car; clearing the flag makes any later run stop here and, if
    // it is a wrong park, request no further car.
    if (!isControllerByPlayer) co_return;
    isControllerByPlayer = false;
    collider->SetMaterial(parkedCarPhysicMaterial.Get());
    rigidbody->SetDrag(ParkedDrag);
    playerController->SetIsControlledByPlayer(false);
}

REFLECT(HVY_PlayerCarParkingBehaviour, engine::Component) {
    FIELDS(controller, playerController, rigidbody, collider, parkedCarPhysicMaterial, playerCar, carSmoke,
           speedThresholdForParking, timeToPark, timeToStop, timeInDelay, timeAtParking, timeAtStopping,
           isControllerByPlayer, directionArrow, parkingSlotEnteredInto, _state);
}

} // namespace octolane
