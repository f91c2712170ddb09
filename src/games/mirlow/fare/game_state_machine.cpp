/*
 * Plays one taxi fare as a single coroutine, from the client's call to the win. Declared spots
 * collect in potentialSpots, and GetRandomSpotAtDistance draws the pickup and then the destination
 * by their distance from the taxi at that moment. StartPlaying shows each line, places the parking
 * spot and waits on IsParkingCompleted, which the parking event sets. OnWake has to subscribe to
 * that event before a fare runs, or the waits would not end.
 */
#include "games/mirlow/fare/game_state_machine.h"

#include <iterator>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"
#include "flow/state/run_end.h"
#include "foundation/collections/list_and_array_extensions.h"
#include "games/mirlow/fare/parking_spot.h"
#include "games/mirlow/fare/potential_spot.h"
#include "games/mirlow/hud/client_cartridge.h"
#include "games/mirlow/hud/game_hud.h"
#include "games/mirlow/hud/spot_indicator.h"
#include "games/mirlow/taxi/player_car.h"

namespace octolane {
namespace {

constexpr double LineSeconds = 2.0;
constexpr float BoardingSeconds = 0.25f;
// Only a starting capacity: a longer line still fits, at the cost of an allocation.
constexpr size_t LongestLine = 128; ///< Characters of room for a line with its argument in place.

// Hands out the lines in turn, so a list is used up before a line repeats. The randomness lies in
// where each index starts.
template <size_t N>
std::string_view NextLine(const std::array<const char*, N>& lines, int& index) {
    // The double remainder keeps every index in range, negative ones too. With five lines, 7 gives
    // 2, and -1 gives -1 + 5 = 4.
    int at = ((index % static_cast<int>(N)) + static_cast<int>(N)) % static_cast<int>(N);
    ++index;
    return lines[static_cast<size_t>(at)];
}

// Measured at the car's graphic; the scene must hold a MRW_PlayerCar by the time this is called.
engine::Vector3 TaxiPosition() { return MRW_PlayerCar::Instance()->graphic->Position(); }

} // namespace

void MRW_GameStateMachine::DeclareSpot(MRW_PotentialSpot& spot) {
    potentialSpots.emplace_back(spot);
    // Room for every declared spot is made here, so the draw itself never has to grow the list.
    inRange.reserve(potentialSpots.size());
}

MRW_PotentialSpot* MRW_GameStateMachine::GetRandomSpotAtDistance(float minToPlayer, float maxToPlayer,
                                                                 MRW_PotentialSpot* excludeSpot) {
    engine::Vector3 taxi = TaxiPosition();
    inRange.clear();
    for (const auto& spot : potentialSpots) {
        // A spot destroyed since it was declared leaves an empty reference, which is passed over.
        if (!spot) continue;
        float distance = engine::Vector3::Distance(spot->GetTransform().Position(), taxi);
        if (distance >= minToPlayer && distance <= maxToPlayer) inRange.push_back(spot.Get());
    }
    if (!inRange.empty()) {
        if (!excludeSpot) return ListAndArrayExtensions::GetRandomElement(inRange);
        return ListAndArrayExtensions::GetRandomElementNot(inRange, excludeSpot);
    }

    // The level's layout is at fault, but a fare that stops here would trap the player in a level that cannot end.
    MRW_PotentialSpot* nearest = nullptr;
    float nearestGap = 0;
    bool nearestIsExcluded = true;
    for (const auto& spot : potentialSpots) {
        if (!spot) continue;
        float distance = engine::Vector3::Distance(spot->GetTransform().Position(), taxi);
        // How far the spot lies outside the range. For 30 to 50 units, a spot at 22 has a gap of 8
        // and one at 55 a gap of 5, so the farther one is taken.
        float gap = distance < minToPlayer ? minToPlayer - distance : distance - maxToPlayer;
        bool isExcluded = spot.Get() == excludeSpot;
        // The first spot found is taken, then any other spot beats the excluded one whatever the
        // gaps, and only between equals does the smaller gap decide. The excluded spot therefore
        // wins only when no other is left.
        bool better =
            !nearest || (nearestIsExcluded && !isExcluded) || (nearestIsExcluded == isExcluded && gap < nearestGap);
        if (better) {
            nearest = spot.Get();
            nearestGap = gap;
            nearestIsExcluded = isExcluded;
        }
    }
    engine::Log::Error(
        fmt::format("No spot lies {} to {} units from the taxi; taking the nearest one", minToPlayer, maxToPlayer),
        this);
    return nearest;
}

std::string_view MRW_GameStateMachine::GetRandomIntroductionSentence() {
    return NextLine(IntroductionSentences, introductionSentenceIndex);
}

const std::string& MRW_GameStateMachine::GetRandomTakeMeToSentence(std::string_view placeName) {
    return Say(NextLine(TakeMeToSentences, takeMeToSentenceIndex), placeName);
}

const std::string& MRW_GameStateMachine::GetRandomDestinationAddressSentence(std::string_view placeAddress) {
    return Say(NextLine(DestinationAddressSentences, destinationAddressSentenceIndex), placeAddress);
}

// The argument must not point into the returned buffer, which is emptied before the argument is
// read. The line is chosen at run time, so its placeholders are not checked by the compiler.
const std::string& MRW_GameStateMachine::Say(std::string_view line, std::string_view argument) {
    said.clear();
    fmt::format_to(std::back_inserter(said), fmt::runtime(line), argument);
    return said;
}

std::string_view MRW_GameStateMachine::GetRandomConclusionSentence() {
    return NextLine(ConclusionSentences, conclusionSentenceIndex);
}

void MRW_GameStateMachine::OnWake() {
    GameStateListener::OnWake();
    said.reserve(LongestLine);
    LevelStateMachine::OnStateChanged().Add(this, &MRW_GameStateMachine::LevelStateChanged);
    parkingSpot->ParkingCompleted.Add(this, &MRW_GameStateMachine::ParkingCompleted);
    // The parking spot stays hidden until a fare places it, as do the indicator and the cartridge
    // below.
    parkingSpot->Object().SetActive(false);
    if (gameHud) {
        if (gameHud->spotIndicator) gameHud->spotIndicator->Object().SetActive(false);
        if (gameHud->clientCartridge) gameHud->clientCartridge->Object().SetActive(false);
    }
}

void MRW_GameStateMachine::OnDestroy() {
    GameStateListener::OnDestroy();
    LevelStateMachine::OnStateChanged().Remove(this, &MRW_GameStateMachine::LevelStateChanged);
    // The parking spot may be destroyed before this object when the scene closes, hence the check.
    if (parkingSpot) parkingSpot->ParkingCompleted.Remove(this, &MRW_GameStateMachine::ParkingCompleted);
}

void MRW_GameStateMachine::GameStateChanged(GameState state) {
    if (state != GameState::StartPlaying) return;
    // A fare still running from an earlier start is stopped first, so that two never drive the
    // same avatar, parking spot and HUD.
    StopRoutine(fare);
    fare = StartRoutine(StartPlaying());
}

void MRW_GameStateMachine::LevelStateChanged(LevelState state) {
    // The spots belong to the level being taken down; the next one has to declare its own.
    if (state == LevelState::Uninitializing) potentialSpots.clear();
}

// Only raises a flag; the fare picks it up at its next wait, and lowers it again before each new
// parking.
void MRW_GameStateMachine::ParkingCompleted() { IsParkingCompleted = true; }

engine::Routine MRW_GameStateMachine::StartPlaying() {
    engine::Ref<MRW_ClientAvatar> avatar = MRW_ClientAvatar::Instance();
    engine::Ref<MRW_PlayerCar> car = MRW_PlayerCar::Instance();
    engine::Ref<MRW_ClientCartridge> cartridge = gameHud->clientCartridge;
    engine::Ref<MRW_SpotIndicator> indicator = gameHud->spotIndicator;

    co_await engine::Seconds(RandomInt::Range(1, 2));

    // Cleared before the parking spot is shown, so that a parking finished in an earlier run
    // doesn't count for this pickup.
    IsParkingCompleted = false;
    engine::Ref<MRW_PotentialSpot> clientSpot = GetRandomSpotAtDistance(20, 40, nullptr);
    if (!clientSpot) {
        engine::Log::Error("No spot is declared: the fare cannot start", this);
        co_return;
    }
    // One face is drawn for the whole fare and given to both the cartridge and the indicator, so
    // they show the same client.
    engine::Sprite* face = ListAndArrayExtensions::GetRandomElement(gameHud->faces).Get();
    cartridge->SetClientFace(face);
    cartridge->Show(GetRandomIntroductionSentence(), -1);
    co_await engine::Seconds(LineSeconds);

    avatar->Object().SetActive(true);
    avatar->GetTransform().SetPosition(clientSpot->clientCharacter->Position());
    parkingSpot->SetActiveFromSpot(*clientSpot);
    indicator->SetClientFace(face);
    indicator->worldTransform = parkingSpot->GetTransform();
    indicator->Object().SetActive(true);
    cartridge->Show(Say(PickupAddressSentence, clientSpot->SpotAddress()), -1);
    co_await engine::Seconds(LineSeconds);

    cartridge->Hide();
    // The flag may already be up if the player parked while the line was showing; the fare then
    // goes on at once.
    co_await engine::Until([this] { return IsParkingCompleted; });

    // The target is the car's position at this moment, so the client doesn't follow a taxi that
    // drives off during the quarter second.
    engine::TransformTween::PositionTo(avatar->GetTransform(), BoardingSeconds, car->graphic->Position());
    co_await engine::Seconds(BoardingSeconds);

    avatar->Object().SetActive(false);
    // Must come before the parking spot is moved to the destination: with the pickup's flag still
    // up, the second wait would pass at once and the ride would be skipped.
    IsParkingCompleted = false;
    // Distance is measured from the taxi, now parked at the pickup. Excluding the pickup keeps the
    // client from asking to go where they already stand, unless no other spot exists.
    engine::Ref<MRW_PotentialSpot> landingSpot = GetRandomSpotAtDistance(30, 50, clientSpot.Get());
    cartridge->Show(GetRandomTakeMeToSentence(landingSpot->SpotName()), -1);
    parkingSpot->SetActiveFromSpot(*landingSpot);
    indicator->SetupForDestinationSpot(*landingSpot);
    indicator->worldTransform = parkingSpot->GetTransform();
    indicator->Object().SetActive(true);
    co_await engine::Seconds(LineSeconds);

    cartridge->Show(GetRandomDestinationAddressSentence(landingSpot->SpotAddress()), -1);
    co_await engine::Seconds(LineSeconds);

    cartridge->Hide();
    co_await engine::Until([this] { return IsParkingCompleted; });

    avatar->Object().SetActive(true);
    // The client reappears at the taxi, wherever it parked, and then glides to the figure's place
    // at the destination.
    avatar->GetTransform().SetPosition(car->graphic->Position());
    engine::TransformTween::PositionTo(avatar->GetTransform(), BoardingSeconds,
                                       landingSpot->clientCharacter->Position());
    // Waits as long as the glide lasts, so the closing line comes once the client has arrived.
    co_await engine::Seconds(BoardingSeconds);

    car->StopForGood();
    indicator->Object().SetActive(false);
    cartridge->Show(GetRandomConclusionSentence(), -1);
    co_await engine::Seconds(LineSeconds);

    cartridge->Hide();
    // A run that was lost, paused or left meanwhile must not be turned into a win.
    TryWin();
}

REFLECT(MRW_ClientAvatar, engine::Component) {}
// The routine handle and the two reused buffers are left out, since they hold only working state.
REFLECT(MRW_GameStateMachine, engine::Component) {
    FIELDS(parkingSpot, gameHud, potentialSpots, IsParkingCompleted, introductionSentenceIndex, takeMeToSentenceIndex,
           destinationAddressSentenceIndex, conclusionSentenceIndex);
}

} // namespace octolane
