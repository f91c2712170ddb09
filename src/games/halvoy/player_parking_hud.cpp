/*
 * Shows a car's parking progress and result by listening to its parking behaviour. Progress events
 * fade a circle in and fill it; state changes fade out the circles that no longer apply and bring
 * in the right or wrong icon. A routine hides the icon again after 2 seconds. The four fades are
 * created on waking, after the subscriptions, and their tweens are destroyed with the display.
 */
#include "games/halvoy/player_parking_hud.h"

#include "engine/scene/scene_object.h"
#include "games/halvoy/player_car_parking_behaviour.h"

namespace octolane {
namespace {

constexpr float FadeSeconds = 0.125f;
constexpr float WrongIconDelay = 0.25f; ///< Seconds.
constexpr double IconsShownSeconds = 2.0;

std::optional<CanvasGroupFadeTween> FadedOut(engine::CanvasGroup& group) {
    group.Object().SetActive(false);
    return CanvasGroupFadeTween(group, false);
}

// Does nothing for a fade that has not been created yet.
void Fade(std::optional<CanvasGroupFadeTween>& fade, bool isFadingIn, float delay = 0) {
    if (fade) fade->Fade(isFadingIn, FadeSeconds, delay, EaseType::Linear);
}

} // namespace

void HVY_PlayerParkingHud::OnWake() {
    parkingBehaviour->StateChanged.Add(this, &HVY_PlayerParkingHud::StateChanged);
    parkingBehaviour->Parking.Add(this, &HVY_PlayerParkingHud::Parking);
    parkingBehaviour->Stopping.Add(this, &HVY_PlayerParkingHud::Stopping);
    parkingFade = FadedOut(*parking);
    stoppingFade = FadedOut(*stopping);
    parkingRightFade = FadedOut(*parkedRight);
    parkingWrongFade = FadedOut(*parkedWrong);
}

void HVY_PlayerParkingHud::OnDestroy() {
    // The behaviour may be gone before the display, but the tweens must be destroyed either way.
    if (parkingBehaviour) {
        parkingBehaviour->StateChanged.Remove(this, &HVY_PlayerParkingHud::StateChanged);
        parkingBehaviour->Parking.Remove(this, &HVY_PlayerParkingHud::Parking);
        parkingBehaviour->Stopping.Remove(this, &HVY_PlayerParkingHud::Stopping);
    }
    for (auto* fade : {&parkingFade, &stoppingFade, &parkingRightFade, &parkingWrongFade})
        if (*fade) (*fade)->DestroyTween();
}

void HVY_PlayerParkingHud::Parking(float progress) {
    // Entering the state does not show the circle; the first progress report does, so during the
    // stopping delay nothing appears.
    Fade(parkingFade, true);
    parkingCircle->SetFillAmount(progress);
}

void HVY_PlayerParkingHud::Stopping(float progress) {
    Fade(stoppingFade, true);
    stoppingCircle->SetFillAmount(progress);
}

void HVY_PlayerParkingHud::StateChanged(ParkingState state) {
    if (state != ParkingState::Parking) Fade(parkingFade, false);
    if (state != ParkingState::Stopping) Fade(stoppingFade, false);
    bool isRight = state == ParkingState::ParkedRight;
    bool isWrong = state == ParkingState::ParkedWrong;
    Fade(parkingRightFade, isRight);
    // Only the way in is delayed. The wrong icon is fully visible after 0.25 + 0.125 = 0.375
    // seconds, which leaves about 1.6 before it starts to fade.
    Fade(parkingWrongFade, isWrong, isWrong ? WrongIconDelay : 0);
    // Stops the hiding left from an earlier result, which could otherwise cut a new icon short.
    StopRoutine(fadeParkingIconsAfterDelay);
    if (isRight || isWrong) fadeParkingIconsAfterDelay = StartRoutine(FadeParkingIconsAfterDelay());
}

engine::Routine HVY_PlayerParkingHud::FadeParkingIconsAfterDelay() {
    co_await engine::Seconds(IconsShownSeconds);
    Fade(parkingRightFade, false);
    Fade(parkingWrongFade, false);
}

REFLECT(HVY_PlayerParkingHud, engine::Component) {
    FIELDS(parkingBehaviour, parking, stopping, parkedRight, parkedWrong, parkingCircle, stoppingCircle);
}

} // namespace octolane
