/*
 * Drives cars round a small two-slot yard, with set positions and speeds in place of a pointer,
 * and checks what the parking states, the slots, the level's count, the display and the camera
 * make of it. A test loads the yard, sets a car coasting or moves it outright, then steps frames
 * until a state is reached and measures from that moment. Each new car that the garage puts out
 * joins the fixture's list, so the list's size tells whether the level went on. Waits given in
 * seconds go through a helper that turns them into whole frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas_group.h"
#include "games/halvoy/player_parking_hud.h"
#include "yard_fixture.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

/// The number of frames at 60 a second that come nearest to the given seconds.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

// Follows one good park from start to finish. Counted from ParkedRight, the checks fall at 6, 39
// and 48 frames, so the slot must be filled within 0.1 s and the next car must come out between
// 0.65 s and 0.8 s.
TEST_F(YardTest, ACarStoppedInAFreeSlotParksRightAndTheNextComesOutWhenTheHaloHasRisenAndFallen) {
    LoadYard();
    ASSERT_EQ(cars.size(), 1u) << "the garage puts the first car out as the level waits";
    EXPECT_EQ(Level().CountOfCarToPark(), 2);
    HVY_PlayerCar& first = Car();
    HVY_ParkingSlot& slot = Slot("Left");
    EXPECT_EQ(slot.State(), ParkingSlotState::Available);

    CoastTo(first, LeftSlot);
    Step(2);
    EXPECT_EQ(slot.State(), ParkingSlotState::Activated) << "a moving car is inside it";
    ASSERT_TRUE(StepUntilState(first, ParkingState::Parking));
    // The clock is read on the frame that enters Parking, so the coasting before it does not
    // count. The tolerance of 0.04 s is a little over two frames at 60 a second.
    double parkingSince = engine::Time::Elapsed();
    ASSERT_TRUE(StepUntilState(first, ParkingState::ParkedRight));
    EXPECT_NEAR(engine::Time::Elapsed() - parkingSince, 0.75, 0.04);
    EXPECT_TRUE(slot.halo->Object().ActiveSelf());
    EXPECT_TRUE(slot.confettis->IsPlaying());
    EXPECT_TRUE(slot.parkedText->Object().ActiveSelf());
    EXPECT_FALSE(first.controller->IsControlledByPlayer());
    // A parked car is given a drag of its own, on top of being taken out of the player's hands.
    EXPECT_FLOAT_EQ(Parking(first).rigidbody->Drag(), 5);

    Step(Frames(0.1));
    EXPECT_EQ(slot.State(), ParkingSlotState::Filled);
    EXPECT_TRUE(slot.filledGraphic->Object().ActiveSelf());
    EXPECT_FALSE(slot.availableGraphic->Object().ActiveSelf());
    Step(Frames(0.55));
    EXPECT_EQ(cars.size(), 1u) << "the halo is still falling";
    Step(Frames(0.15));
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(Level().CountOfParkedCars(), 1);
    EXPECT_FALSE(slot.halo->Object().ActiveSelf());
    EXPECT_EQ(Game().State(), GameState::Playing);
    Step(Frames(1.4));
    EXPECT_FALSE(slot.parkedText->Object().ActiveSelf()) << "the label fades a second after the halo";
}

// The point lies between the two slots, which stand at x -5 and 5, so the car goes through
// Stopping and not Parking. The whole wait comes to 25 / 60 + 2, about 2.42 s.
TEST_F(YardTest, ACarStoppedOutsideTheSlotsParksWrongAndStaysThere) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    CoastTo(first, {0, 0, 7});
    ASSERT_TRUE(StepUntilState(first, ParkingState::Stopping));
    double stoppingSince = engine::Time::Elapsed();
    ASSERT_TRUE(StepUntilState(first, ParkingState::ParkedWrong));
    // The half second of delay is counted in physics steps, one a frame: 25 frames.
    EXPECT_NEAR(engine::Time::Elapsed() - stoppingSince, 25.0 / 60 + 2, 0.04);
    // 27 frames and then 6 more put the next car between 0.45 s and 0.55 s after the wrong park.
    Step(Frames(0.45));
    EXPECT_EQ(cars.size(), 1u);
    Step(Frames(0.1));
    ASSERT_EQ(cars.size(), 2u) << "the next car half a second after the wrong park";
    EXPECT_FALSE(first.controller->IsControlledByPlayer());
    EXPECT_EQ(Level().CountOfParkedCars(), 0);
    EXPECT_NEAR(Parking(first).rigidbody->Position().z, 7, 0.5) << "it stays where it stopped";
}

// The garage stands at the origin, 2.5 units behind where this car stops. There the car falls back
// to NotStarted, so a player who hesitates at the exit does not lose the car to a wrong park.
TEST_F(YardTest, ACarStoppedNearTheGarageCountsNothingDown) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    int stoppingReports = 0;
    struct Counter {
        int* count;
        void Report(float) { ++*count; }
    } counter{&stoppingReports};
    Parking(first).Stopping.Add(&counter, &Counter::Report);
    CoastTo(first, {0, 0, 2.5f});
    // The car gets half a second under way first, so that a NotStarted from before it moved does
    // not end the wait below at once.
    Step(Frames(0.5));
    ASSERT_TRUE(StepUntilState(first, ParkingState::NotStarted));
    // Four seconds is well beyond the 2.42 s in which a stop in the open ends as a wrong park, so
    // a countdown that had begun would show.
    Step(Frames(4));
    EXPECT_EQ(Parking(first).State(), ParkingState::NotStarted);
    EXPECT_EQ(stoppingReports, 0);
    EXPECT_EQ(cars.size(), 1u);
    // The event was given the address of a local, so it must let go of it before the test returns
    // and the fixture tears the yard down.
    Parking(first).Stopping.Remove(&counter, &Counter::Report);
}

TEST_F(YardTest, ACarThatMovesAgainStartsItsTimersOverAndItsDisplayHidesThem) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    CoastTo(first, LeftSlot);
    ASSERT_TRUE(StepUntilState(first, ParkingState::Parking));
    // 0.4 s is about half of the 0.75 s that parking takes, so the timer is well filled but the
    // car has not parked yet. The bounds below leave some frames of slack.
    Step(Frames(0.4));
    HVY_PlayerParkingHud& hud = *first.Object().GetComponentInChildren<HVY_PlayerParkingHud>();
    EXPECT_TRUE(hud.parking->Object().ActiveSelf()) << "the parking timer shows";
    EXPECT_GT(hud.parkingCircle->FillAmount(), 0.4f);
    EXPECT_GT(Parking(first).timeAtParking, 0.3f);

    // A push forward stands in for the player driving on. Both timers must be back at exactly zero
    // as soon as the state is Moving, or the next stop would begin with time already counted.
    Parking(first).rigidbody->SetVelocity({0, 0, 8});
    ASSERT_TRUE(StepUntilState(first, ParkingState::Moving));
    EXPECT_EQ(Parking(first).timeAtParking, 0);
    EXPECT_EQ(Parking(first).timeAtStopping, 0);
    Step(Frames(0.15));
    EXPECT_FALSE(hud.parking->Object().ActiveSelf()) << "the timer faded out";
}

// The slot still runs its parking timer for a second car, but the outcome is a wrong park, and
// neither the count nor the slot changes.
TEST_F(YardTest, ACarStoppedInAFilledSlotRunsTheParkingTimerThenParksWrong) {
    LoadYard();
    CoastTo(Car(), LeftSlot);
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(3)));
    // The first car gives way to the second without leaving the slot.
    Parking(*cars[0]).collider->SetEnabled(false);
    HVY_PlayerCar& second = Car();
    CoastTo(second, LeftSlot + Vector3(0, 0, 0.4f));
    ASSERT_TRUE(StepUntilState(second, ParkingState::Parking));
    // One second is less than the 2.42 s of a stop in the open, so a car that had gone through the
    // stopping countdown instead would miss this limit.
    ASSERT_TRUE(StepUntilState(second, ParkingState::ParkedWrong, Frames(1)));
    EXPECT_EQ(Level().CountOfParkedCars(), 1);
    EXPECT_EQ(Slot("Left").State(), ParkingSlotState::Filled);
}

// The win waits for the same feedback that otherwise brings the next car: still playing 39 frames
// after the park, won by the 45th. The two seconds after it would show a car that came out too
// late.
TEST_F(YardTest, TheLastSlotFilledWinsWhenItsFeedbackEndsAndNoCarComesOut) {
    LoadYard();
    CoastTo(Car(), LeftSlot);
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(3)));
    CoastTo(Car(), RightSlot);
    ASSERT_TRUE(StepUntilState(Car(), ParkingState::ParkedRight));
    Step(Frames(0.65));
    EXPECT_EQ(Game().State(), GameState::Playing);
    Step(Frames(0.1));
    EXPECT_EQ(Game().State(), GameState::Won);
    EXPECT_TRUE(Level().IsEnded());
    Step(Frames(2));
    EXPECT_EQ(cars.size(), 2u);
}

// The loss falls inside the feedback of the last slot, whose end would win the level about 0.7 s
// after the park. Stepping 1.5 s passes that moment, and the loss must stand.
TEST_F(YardTest, ALevelLostBeforeTheLastFeedbackEndsIsNotWonAfterwards) {
    LoadYard();
    CoastTo(Car(), LeftSlot);
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(3)));
    CoastTo(Car(), RightSlot);
    ASSERT_TRUE(StepUntilState(Car(), ParkingState::ParkedRight));
    Game().Lose();
    Step(Frames(1.5));
    EXPECT_EQ(Game().State(), GameState::Lost);
}

TEST_F(YardTest, AParkedCarPushedOutOfItsSlotFreesItForTheNextCar) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    CoastTo(first, LeftSlot);
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(3)));
    // Six units to the side is clear of the slot but still on the quay, so the car leaves its slot
    // without drowning. The physics has to step before the slot can notice, hence the frames that
    // follow.
    Parking(first).rigidbody->GetTransform().SetPosition(LeftSlot + Vector3(-6, 0.05f, 0));
    Step(3);
    EXPECT_EQ(Slot("Left").State(), ParkingSlotState::Available);
    EXPECT_EQ(Level().CountOfParkedCars(), 0);
    EXPECT_FALSE(Slot("Left").parkedCar);

    CoastTo(Car(), LeftSlot);
    ASSERT_TRUE(StepUntilState(Car(), ParkingState::ParkedRight));
    Step(Frames(0.8));
    EXPECT_EQ(Level().CountOfParkedCars(), 1);
    // The third car comes out because the right slot is still free: one car parked out of two,
    // although two have been in the left slot.
    EXPECT_EQ(cars.size(), 3u);
}

// Here the car leaves during the feedback, not after it. The feedback still runs to its end and
// brings the next car, but the slot must go back to Available and nothing may be counted.
TEST_F(YardTest, ACarPushedOutWhileItsSlotCelebratesLeavesTheSlotFree) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    CoastTo(first, LeftSlot);
    ASSERT_TRUE(StepUntilState(first, ParkingState::ParkedRight));
    Step(2);
    Parking(first).rigidbody->GetTransform().SetPosition(LeftSlot + Vector3(-6, 0.05f, 0));
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(1)));
    EXPECT_EQ(Slot("Left").State(), ParkingSlotState::Available) << "a filled slot with no car could never be used";
    EXPECT_EQ(Level().CountOfParkedCars(), 0);
}

TEST_F(YardTest, ADrivenCarThatFallsIntoTheWaterIsRemovedAndReplaced) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    // The reference turns false once the car is destroyed. After that the plain reference above
    // must not be used, so the later checks go through this one and the fixture's list.
    engine::Ref<HVY_PlayerCar> drowning(first);
    // The quay ends at z 20, so at 24 there is nothing under the car and it falls.
    Parking(first).rigidbody->GetTransform().SetPosition({0, 0.5f, 24});
    ASSERT_TRUE(StepUntil([&] { return !first.controller->IsControlledByPlayer(); }, Frames(3)));
    EXPECT_TRUE(Parking(first).rigidbody->IsKinematic());
    EXPECT_EQ(cars.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !drowning; }, Frames(1.2)));
    EXPECT_EQ(cars.size(), 2u);
    EXPECT_EQ(LiveCars(), 1);
    EXPECT_EQ(Game().State(), GameState::Playing) << "drowning costs a car, not the level";
}

// This car has already brought its successor by parking wrong, so its loss must not bring another.
// The second of stepping after its removal leaves time for a wrong third car to appear.
TEST_F(YardTest, AParkedCarPushedIntoTheWaterIsRemovedAndBringsNoSecondCar) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    engine::Ref<HVY_PlayerCar> parked(first);
    CoastTo(first, {0, 0, 7});
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(4)));
    Parking(first).rigidbody->GetTransform().SetPosition({0, 0.5f, 24});
    ASSERT_TRUE(StepUntil([&] { return !parked; }, Frames(4)));
    Step(Frames(1));
    EXPECT_EQ(cars.size(), 2u);
    EXPECT_EQ(LiveCars(), 1);
    EXPECT_TRUE(Car().controller->IsControlledByPlayer());
}

TEST_F(YardTest, AboveThePhysicsRateTheDelayBeforeStoppingEndsSooner) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    double firstReport = -1;
    struct Watch {
        double* at;
        void Report(float) {
            // Keeps the time of the first report; later ones leave it alone. The loop below stops
            // on it too, or after 240 frames, which are two seconds at this rate.
            if (*at < 0) *at = engine::Time::Elapsed();
        }
    } watch{&firstReport};
    Parking(first).Stopping.Add(&watch, &Watch::Report);
    CoastTo(first, {0, 0, 7});
    ASSERT_TRUE(StepUntilState(first, ParkingState::Stopping));
    double stoppingSince = engine::Time::Elapsed();
    for (int frame = 0; frame < 240 && firstReport < 0; ++frame)
        Step(1, 120);
    // 0.5 s counted in steps of 0.02 s, one a frame: 25 frames of 1/120 s.
    EXPECT_NEAR(firstReport - stoppingSince, 25.0 / 120, 0.02);
    Parking(first).Stopping.Remove(&watch, &Watch::Report);
}

TEST_F(YardTest, TheDisplayShowsTheStoppingTimerThenTheWrongIconForTwoSeconds) {
    LoadYard();
    HVY_PlayerCar& first = Car();
    HVY_PlayerParkingHud& hud = *first.Object().GetComponentInChildren<HVY_PlayerParkingHud>();
    EXPECT_FALSE(hud.stopping->Object().ActiveSelf());
    CoastTo(first, {0, 0, 7});
    ASSERT_TRUE(StepUntilState(first, ParkingState::Stopping));
    Step(Frames(1.5));
    EXPECT_TRUE(hud.stopping->Object().ActiveSelf());
    // The circle starts to fill after the delay and takes two seconds: (1.5 - 0.417) / 2 is about
    // 0.54.
    EXPECT_NEAR(hud.stoppingCircle->FillAmount(), (1.5f - 25.0f / 60) / 2, 0.02f);
    ASSERT_TRUE(StepUntilState(first, ParkingState::ParkedWrong));
    Step(Frames(0.2));
    EXPECT_LT(hud.parkedWrong->Alpha(), 0.01f) << "the wrong icon waits a quarter of a second";
    Step(Frames(0.3));
    EXPECT_FLOAT_EQ(hud.parkedWrong->Alpha(), 1);
    EXPECT_FALSE(hud.parkedRight->Object().ActiveSelf());
    EXPECT_FALSE(hud.stopping->Object().ActiveSelf());
    // The three waits add up to 2.3 s after the park, a little past the two seconds that the icon
    // stays.
    Step(Frames(1.8));
    EXPECT_FALSE(hud.parkedWrong->Object().ActiveSelf()) << "both icons fade two seconds after the park";
}

// The extra object is appended to the yard's own list, so its dash must stand in the first column
// like the others.
TEST_F(YardTest, TheCameraTurnsToEachNewCar) {
    LoadYard(R"(
- name: Car Camera
  components: [VirtualCamera: {}, HVY_VirtualCamera: {}]
)");
    auto& camera = *engine::World::FindObjectOfType<engine::VirtualCamera>();
    EXPECT_EQ(camera.Follow(), Car().cameraTarget.Get());
    EXPECT_EQ(camera.LookAt(), Car().cameraTarget.Get());
    CoastTo(Car(), {0, 0, 7});
    ASSERT_TRUE(StepUntil([&] { return cars.size() == 2; }, Frames(4)));
    EXPECT_EQ(camera.Follow(), Car().cameraTarget.Get());
    // Differing from the first car's target shows that the camera really turned, and did not just
    // match a target that stayed the same.
    EXPECT_NE(camera.Follow(), cars[0]->cameraTarget.Get());
}

} // namespace
} // namespace octolane::testing
