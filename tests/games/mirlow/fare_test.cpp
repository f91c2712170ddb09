/*
 * Plays a whole taxi fare in a scene built in code, then tests its parts: the parking wait, the
 * choice of spots, the cycling sentences and the landmark icons. SetUp wires camera, zone, HUD and
 * taxi before tests add their spots, since a spot is declared or hidden at the moment it is
 * activated. The game state starts the fare, DriveIntoZone puts the taxi on the zone, and NextLine
 * steps until the cartridge says something new.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/screen_text.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"
#include "games/mirlow/fare/game_state_machine.h"
#include "games/mirlow/fare/parking_spot.h"
#include "games/mirlow/fare/potential_spot.h"
#include "games/mirlow/hud/client_cartridge.h"
#include "games/mirlow/hud/game_hud.h"
#include "games/mirlow/hud/spot_indicator.h"
#include "games/mirlow/names/enum_util.h"
#include "games/mirlow/taxi/player_car.h"
#include "graphics/cameras/main_camera.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// A flat city seen from above: the machines, the zone, the HUD, the client, a taxi and spots placed by each test.
class Fare : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.GetTransform().SetPosition({0, 60, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<MainCamera>();
        game = &SceneObject::Create("Game").AddComponent<GameStateMachine>();

        SceneObject& zone = SceneObject::Create("Zone");
        zone.SetActive(false);
        parkingSpot = &zone.AddComponent<MRW_ParkingSpot>();
        SceneObject& zoneTrigger = SceneObject::Create("Trigger", &zone.GetTransform());
        auto& box = zoneTrigger.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 2, 4});
        box.SetIsTrigger(true);
        zoneTrigger.AddComponent<MRW_ParkingSpotTrigger>().parkingSpot = *parkingSpot;

        SceneObject& hudObject = SceneObject::Create("HUD");
        hud = &hudObject.AddComponent<MRW_GameHud>();
        SceneObject& cartridgeObject = SceneObject::Create("Cartridge", &hudObject.GetTransform());
        cartridgeObject.AddComponent<engine::RectTransform>();
        cartridge = &cartridgeObject.AddComponent<MRW_ClientCartridge>();
        cartridge->text =
            SceneObject::Create("Text", &cartridgeObject.GetTransform()).AddComponent<engine::ScreenText>();
        // Each hiding is noted as a line of its own, which lets NextLine accept the same sentence
        // again if it is shown after a pause.
        cartridge->Hidden.Add(this, &Fare::NoteHidden);
        SceneObject& pointer = SceneObject::Create("Pointer", &hudObject.GetTransform());
        pointer.SetActive(false);
        pointer.AddComponent<engine::RectTransform>();
        indicator = &pointer.AddComponent<MRW_SpotIndicator>();
        indicator->landmarkIcon = SceneObject::Create("Landmark", &pointer.GetTransform()).GetTransform();
        indicator->faceIcon = SceneObject::Create("Face", &pointer.GetTransform()).GetTransform();
        hud->clientCartridge = *cartridge;
        hud->spotIndicator = *indicator;

        avatar = &SceneObject::Create("Client").AddComponent<MRW_ClientAvatar>();

        SceneObject& carObject = SceneObject::Create("Taxi");
        car = &carObject.AddComponent<MRW_PlayerCar>();
        auto& body = carObject.AddComponent<engine::Rigidbody>();
        // There is no ground in this city, so a body left to gravity would fall; a kinematic one
        // stays where a test puts it.
        body.SetIsKinematic(true);
        carObject.AddComponent<engine::BoxCollider>().SetSize({1, 1, 2});
        car->graphic = carObject.GetTransform();
        carObject.AddComponent<MRW_PlayerParkingBehaviour>().playerCar = *car;

        SceneObject& machineObject = SceneObject::Create("Fare");
        machineObject.SetActive(false);
        machine = &machineObject.AddComponent<MRW_GameStateMachine>();
        machine->parkingSpot = *parkingSpot;
        machine->gameHud = *hud;
        machineObject.SetActive(true);
    }

    MRW_PotentialSpot& AddSpot(Vector3 position) {
        SceneObject& spotObject = SceneObject::Create("Spot");
        // A spot is judged and declared while SetActive(true) runs, without a frame being stepped,
        // so its position has to be set before that. Moved later, it would have been judged in the
        // wrong place.
        spotObject.SetActive(false);
        spotObject.GetTransform().SetPosition(position);
        auto& spot = spotObject.AddComponent<MRW_PotentialSpot>();
        spot.clientCharacter = SceneObject::Create("Stand", &spotObject.GetTransform()).GetTransform();
        spotObject.SetActive(true);
        return spot;
    }

    void NoteHidden() { lines.push_back("(hidden)"); }

    /// Steps until the cartridge shows a line other than the last one noted, and notes it.
    bool NextLine() {
        // Only the last entry of lines is compared, so the first call accepts any text that is not
        // empty. If nothing new appears in time, lines stays as it was.
        bool changed = StepUntil([&] {
            auto& shown = cartridge->text->Text();
            return cartridge->Object().ActiveSelf() && !shown.empty() && (lines.empty() || shown != lines.back());
        });
        if (changed) lines.push_back(cartridge->text->Text());
        return changed;
    }

    /// Drives the taxi into the zone where it stands now.
    void DriveIntoZone() { car->GetTransform().SetPosition(parkingSpot->GetTransform().Position()); }

    GameStateMachine* game = nullptr;
    MRW_GameStateMachine* machine = nullptr;
    MRW_ParkingSpot* parkingSpot = nullptr;
    MRW_GameHud* hud = nullptr;
    MRW_ClientCartridge* cartridge = nullptr;
    MRW_SpotIndicator* indicator = nullptr;
    MRW_ClientAvatar* avatar = nullptr;
    MRW_PlayerCar* car = nullptr;
    std::vector<std::string> lines;
};

// Despite the name, the whole line has to equal an entry. Only the first count entries are looked
// at, so count must not exceed the table's length.
bool StartsWithOneOf(const std::string& line, const auto& lines, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (line == lines[i]) return true;
    return false;
}

// The taxi stands at the origin, so the spots are 30, 50 and 100 units away and only the first
// suits a pickup range of 20 to 40. From there the second is 40 away and the third 70, so only the
// second suits a destination range of 30 to 50. The random choice therefore has one outcome at
// both stages.
TEST_F(Fare, ThePlayerPicksUpTheClientAndSetsThemDownAtTheDestination) {
    MRW_PotentialSpot& pickup = AddSpot({30, 0, 0});
    MRW_PotentialSpot& destination = AddSpot({30, 0, 40});
    AddSpot({100, 0, 0});
    game->SetWaitingToPlay();
    game->SetStartPlaying();
    EXPECT_FALSE(parkingSpot->Object().ActiveSelf()) << "the zone waits hidden for the client's call";

    ASSERT_TRUE(NextLine());
    // The starting index is drawn from 0 to 4, so the first sentence is one of the first five,
    // although the table is longer.
    EXPECT_TRUE(StartsWithOneOf(lines.back(), MRW_GameStateMachine::IntroductionSentences, 5)) << lines.back();
    ASSERT_TRUE(NextLine());
    EXPECT_TRUE(lines.back().starts_with("I'm ") && lines.back().find("th ") != std::string::npos) << lines.back();
    EXPECT_TRUE(parkingSpot->Object().ActiveSelf());
    EXPECT_EQ(parkingSpot->GetTransform().Position(), pickup.GetTransform().Position());
    EXPECT_EQ(avatar->GetTransform().Position(), pickup.clientCharacter->Position());
    EXPECT_EQ(indicator->worldTransform.Get(), &parkingSpot->GetTransform());
    EXPECT_TRUE(indicator->Object().ActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return !cartridge->Object().ActiveSelf(); }, 200));
    Step(60);
    EXPECT_EQ(game->State(), GameState::Playing) << "nothing happens until the taxi stops in the zone";

    DriveIntoZone();
    ASSERT_TRUE(NextLine());
    EXPECT_NE(lines.back().find(EnumUtil::ToHumanName(destination.landmarkName)), std::string::npos) << lines.back();
    EXPECT_EQ(parkingSpot->GetTransform().Position(), destination.GetTransform().Position());
    EXPECT_FALSE(avatar->Object().ActiveSelf()) << "the client is in the taxi";
    ASSERT_TRUE(NextLine());
    EXPECT_NE(lines.back().find("th "), std::string::npos) << lines.back();
    ASSERT_TRUE(StepUntil([&] { return !cartridge->Object().ActiveSelf(); }, 200));

    DriveIntoZone();
    ASSERT_TRUE(NextLine());
    EXPECT_TRUE(StartsWithOneOf(lines.back(), MRW_GameStateMachine::ConclusionSentences, 5)) << lines.back();
    EXPECT_FALSE(indicator->Object().ActiveSelf());
    EXPECT_EQ(avatar->GetTransform().Position(), destination.clientCharacter->Position());
    // The fare is over but the run is not yet won: by the time the win comes, the closing sentence
    // has left the cartridge.
    EXPECT_EQ(game->State(), GameState::Playing);
    ASSERT_TRUE(StepUntil([&] { return game->State() == GameState::Won; }, 200));
    EXPECT_FALSE(cartridge->Object().ActiveSelf());
}

TEST_F(Fare, AFareThatEndsAfterTheRunIsLostWinsNothing) {
    AddSpot({30, 0, 0});
    AddSpot({30, 0, 40});
    game->SetWaitingToPlay();
    game->SetStartPlaying();
    ASSERT_TRUE(StepUntil([&] { return parkingSpot->Object().ActiveSelf(); }, 400));
    DriveIntoZone();
    ASSERT_TRUE(StepUntil([&] { return parkingSpot->GetTransform().Position().z == 40; }, 200));
    ASSERT_TRUE(StepUntil([&] { return !cartridge->Object().ActiveSelf(); }, 400));
    DriveIntoZone();
    ASSERT_TRUE(StepUntil([&] { return !indicator->Object().ActiveSelf(); }, 200));
    game->Lose();
    // This is as many steps as the full fare above allows for its win, so a win still pending
    // after the delivery would show up here.
    Step(200);
    EXPECT_EQ(game->State(), GameState::Lost);
}

TEST_F(Fare, AStopTooShortRaisesNothingAndReenteringStartsAFullWait) {
    parkingSpot->SetActiveFromSpot(AddSpot({30, 0, 0}));
    auto* parking = car->GetComponent<MRW_PlayerParkingBehaviour>();
    DriveIntoZone();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(parking->parkingSlotEnteredInto); }, 5));
    Step(29); // 0.49 s inside
    car->GetTransform().SetPosition({0, 0, 0});
    Step(30);
    EXPECT_FALSE(machine->IsParkingCompleted);
    EXPECT_FALSE(parking->parkingSlotEnteredInto);
    DriveIntoZone();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(parking->parkingSlotEnteredInto); }, 5));
    // Had the first 29 steps been kept, these 27 would make 56 and pass the 30 or so that a stop
    // needs. From zero, 27 is still short, and the next few complete it.
    Step(27);
    EXPECT_FALSE(machine->IsParkingCompleted) << "a new stop waits the whole half second again";
    ASSERT_TRUE(StepUntil([&] { return machine->IsParkingCompleted; }, 5));
    EXPECT_FALSE(parkingSpot->Object().ActiveSelf());
}

TEST_F(Fare, TheDestinationAvoidsThePickupUnlessItIsAloneInRange) {
    MRW_PotentialSpot& near = AddSpot({35, 0, 0});
    MRW_PotentialSpot& other = AddSpot({0, 0, 45});
    // Both spots are in range, at 35 and 45 units. If the pickup were not excluded, an even draw
    // would avoid it twenty times running only about once in a million.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(machine->GetRandomSpotAtDistance(30, 50, &near), &other);
    // The list is rebuilt with the pickup alone, so the check does not depend on whether
    // deactivating a spot also removes it.
    other.Object().SetActive(false);
    machine->potentialSpots.clear();
    machine->DeclareSpot(near);
    EXPECT_EQ(machine->GetRandomSpotAtDistance(30, 50, &near), &near);
}

TEST_F(Fare, WithNoSpotInRangeTheNearestToTheRangeIsTakenAndTheLevelIsBlamed) {
    // The distances are 5, 48 and 90 against a range of 20 to 40, so the gaps to the range are 15,
    // 8 and 50 and the spot at 48 is taken. With that one excluded, the spot at 5 comes next with
    // its gap of 15.
    AddSpot({5, 0, 0});
    MRW_PotentialSpot& nearest = AddSpot({0, 0, 48});
    AddSpot({90, 0, 0});
    ExpectError("No spot lies 20 to 40 units from the taxi");
    EXPECT_EQ(machine->GetRandomSpotAtDistance(20, 40, nullptr), &nearest);
    EXPECT_TRUE(log.Contains("No spot lies 20 to 40 units from the taxi"));
    EXPECT_EQ(machine->GetRandomSpotAtDistance(20, 40, &nearest)->GetTransform().Position().x, 5)
        << "the excluded spot goes only when nothing else is declared";
}

TEST_F(Fare, LinesCycleInOrderFromARandomStart) {
    int start = machine->introductionSentenceIndex;
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 4);
    std::vector<std::string> said;
    said.reserve(8);
    // Eight draws go one past the seven entries: from a start of 4 the order is 4, 5, 6, 0, 1, 2,
    // 3 and 4 again.
    for (int i = 0; i < 8; ++i)
        said.emplace_back(machine->GetRandomIntroductionSentence());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(said[i], MRW_GameStateMachine::IntroductionSentences[(start + i) % 7]);
    machine->takeMeToSentenceIndex = 2;
    EXPECT_EQ(machine->GetRandomTakeMeToSentence("Amberly Cafe"), "Would you go to the Amberly Cafe.");
    machine->destinationAddressSentenceIndex = 8;
    EXPECT_EQ(machine->GetRandomDestinationAddressSentence("4th Maple Lane"), "It's 4th Maple Lane.");
}

TEST_F(Fare, LeavingTheLevelForgetsTheDeclaredSpots) {
    AddSpot({30, 0, 0});
    ASSERT_EQ(machine->potentialSpots.size(), 1u);
    LevelStateMachine::OnStateChanged().Raise(LevelState::Uninitializing);
    EXPECT_TRUE(machine->potentialSpots.empty());
}

// Sight runs along the camera's viewing direction, here straight down, and not from the camera's
// own point. The roof at x 10 is right above the first spot, which is hidden. The line from the
// camera at (0, 60, 0) to the second spot at (20, 0, 0) also meets the roof, at (10, 30, 0), and
// yet that spot is seen.
TEST_F(Fare, OnlySpotsInTheCamerasSightAreDeclared) {
    SceneObject& roof = SceneObject::Create("Roof");
    roof.GetTransform().SetPosition({10, 30, 0});
    roof.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    MRW_PotentialSpot& hidden = AddSpot({10, 0, 0});
    MRW_PotentialSpot& seen = AddSpot({20, 0, 0});
    EXPECT_FALSE(hidden.Object().ActiveSelf());
    EXPECT_TRUE(seen.Object().ActiveSelf());
    EXPECT_FALSE(seen.clientCharacter->Object().ActiveSelf());
    ASSERT_EQ(machine->potentialSpots.size(), 1u);
    EXPECT_EQ(machine->potentialSpots[0].Get(), &seen);

    SceneObject& fixed = SceneObject::Create("Fixed");
    fixed.SetActive(false);
    auto& spot = fixed.AddComponent<MRW_PotentialSpot>();
    spot.isLandmarkRandom = false;
    spot.landmarkName = LandmarkName::Garage;
    fixed.SetActive(true);
    EXPECT_EQ(spot.landmarkName, LandmarkName::Garage);
}

using FareSpots = engine::testing::EngineTest;

// The plain fixture sets up neither a camera nor a fare machine, so there is nothing to judge the
// spot by or declare it to; it must still wake and stay active.
TEST_F(FareSpots, ASpotOpenedWithoutTheLevelsFareWakesQuietly) {
    SceneObject& object = SceneObject::Create("Spot");
    object.SetActive(false);
    object.AddComponent<MRW_PotentialSpot>().clientCharacter =
        SceneObject::Create("Stand", &object.GetTransform()).GetTransform();
    object.SetActive(true);
    EXPECT_TRUE(object.ActiveSelf());
}

// A landmark is first mapped to a kind of icon: Hotel belongs to Tower, the one template
// registered, and Cafe to another kind, so it gets null. The result is the template's own object,
// not a copy.
TEST_F(Fare, TheHudFindsTheIconTemplateOfALandmarkOrNone) {
    SceneObject& tower = SceneObject::Create("Tower Icon");
    tower.AddComponent<MRW_LandmarkImagePrefab>().name = LandmarkImageName::Tower;
    hud->landmarkImagesPrefabs.emplace_back(tower.GetComponent<MRW_LandmarkImagePrefab>());
    EXPECT_EQ(hud->GetLandmarkImagePrefab(LandmarkName::Hotel), &tower);
    EXPECT_EQ(hud->GetLandmarkImagePrefab(LandmarkName::Cafe), nullptr);
}

} // namespace
} // namespace octolane
