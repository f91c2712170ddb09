/*
 * Tries two car rigs from the loaded test yard with simulated touches: one drives along its nose
 * while the screen is held, the other heads where a drag points. The tests steer by pointer input
 * and compare the rigidbody's motion with the transforms that are shown. A press stays down until
 * PointerUp, so the steps after it are driven steps. The drowning and traffic tests add a
 * GameStateMachine and further components to the rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "car_rigs_fixture.h"
#include "engine/math/quaternion.h"
#include "flow/state/game_state_machine.h"
#include "physics/effects/drownable_in_water.h"
#include "physics/vehicles/arcade_drivers.h"
#include "physics/vehicles/arcade_vehicle_controller.h"
#include "physics/vehicles/vehicle_controller.h"
#include "support/allocation_counter.h"
#include "tracks/following/look_at.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {
namespace {

using engine::Vector2;
using engine::Vector3;

class VelocityCarRig : public testing::CarRigsTest {
protected:
    void SetUp() override {
        // The base loads the scene and runs one frame first. Events raised in that frame come
        // before the handlers below and are not counted.
        CarRigsTest::SetUp();
        car = &Find<VehicleController>("Velocity Car");
        car->LoseGround.Add(this, &VelocityCarRig::Lost);
        car->LandOnGround.Add(this, &VelocityCarRig::Landed);
    }

    float Speed() const { return car->rigidbody->Velocity().Magnitude(); }
    void Lost() { ++losses; }
    void Landed() { ++landings; }

    VehicleController* car = nullptr;
    int losses = 0;
    int landings = 0;
};

TEST_F(VelocityCarRig, AHeldTouchTakesItToItsTopSpeedAndAReleaseStopsIt) {
    Step(30);
    EXPECT_LT(Speed(), 0.01f) << "it waits for a touch";
    PointerDown(ScreenCentre);
    ASSERT_TRUE(StepUntil([&] { return car->ForwardSpeed() >= car->maxForwardSpeed - 0.01f; }, 90));
    Step(10);
    // The forward speed has reached its top here, so a sideways slip would make the length of the
    // whole velocity larger than it.
    EXPECT_NEAR(Speed(), car->maxForwardSpeed, 0.05f) << "it holds its top speed, along its nose";
    PointerUp(ScreenCentre);
    EXPECT_TRUE(StepUntil([&] { return Speed() < 0.05f; }, 90));
}

TEST_F(VelocityCarRig, TurnedByAGameItDrivesWhereItsNosePoints) {
    PointerDown(ScreenCentre);
    Step(30);
    // The touch stays down while the transform is turned, so the next 30 frames must bring the
    // velocity round to the new nose. A dot product above 0.999 allows about 2.6 degrees.
    car->GetTransform().SetRotation(engine::Quaternion::Euler(0, -60, 0));
    Step(30);
    const Vector3 nose = engine::Quaternion::Euler(0, -60, 0) * Vector3::Forward();
    EXPECT_GT(Vector3::Dot(car->rigidbody->Velocity().Normalized(), nose), 0.999f);
    EXPECT_GT(Vector3::Dot(scene->Find("Velocity Car/Body")->GetTransform().Forward(), nose), 0.999f)
        << "what is shown turns with it";
}

TEST_F(VelocityCarRig, ItTakesTheRampLandsAndSaysEachOnce) {
    engine::Transform& body = car->GetTransform();
    PointerDown(ScreenCentre);
    float highest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The peak is noted inside the condition, which is tested as the car moves; after the
            // wait the car is down again.
            highest = std::max(highest, body.Position().y);
            return body.Position().z > 50;
        },
        400));
    PointerUp(ScreenCentre);
    EXPECT_GT(highest, 3.2f) << "it flies off the top of the ramp";
    // One flight gives one loss and one landing. A bounce, or a ground check that flickers at the
    // edge of the ramp, would raise the counts.
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(car->IsGrounded());
    EXPECT_NEAR(body.Position().y, 0, 0.05f);
    EXPECT_NEAR(body.Position().x, 10, 0.05f) << "it keeps to its lane";
}

TEST_F(VelocityCarRig, DrivenOffTheLedgeItDrownsAndLosesTheLevel) {
    engine::SceneObject& game = engine::SceneObject::Create("Game");
    GameStateMachine& state = game.AddComponent<GameStateMachine>();
    state.SetStartPlaying();
    engine::SceneObject& splash = engine::SceneObject::Create("Splash");
    splash.SetActive(false);
    auto& drownable = car->Object().AddComponent<DrownableInWater>();
    drownable.waterLevel = -2;
    drownable.splashFx = &splash;

    PointerDown(ScreenCentre);
    ASSERT_TRUE(StepUntil([&] { return drownable.isDrowningInWater; }, 600));
    EXPECT_GT(car->GetTransform().Position().z, 90) << "it went under past the ledge";
    // Going under does not lose the level at once. The loss follows about a second later, so the
    // state is still Playing here and gets 70 frames to change.
    EXPECT_EQ(state.State(), GameState::Playing);
    EXPECT_TRUE(StepUntil([&] { return state.State() == GameState::Lost; }, 70));
}

TEST_F(VelocityCarRig, ItsPhysicsStepAllocatesNothing) {
    PointerDown(ScreenCentre);
    // Brings the car up to speed before counting starts. The direct physics steps then keep the
    // rest of a frame out of the count.
    Step(60);
    engine::testing::CountedAllocations allocations;
    for (int i = 0; i < 20; ++i)
        engine::World::PhysicsStep();
    EXPECT_EQ(allocations.Count(), 0);
}

class ArcadeCarRig : public testing::CarRigsTest {
protected:
    void SetUp() override {
        CarRigsTest::SetUp();
        car = &Find<ArcadeVehicleController>("Arcade Car");
    }

    engine::Transform& Body() const { return scene->Find("Arcade Car/Body")->GetTransform(); }

public:
    // Public because a test takes the address as &ArcadeCarRig::Reached. C++ does not let a
    // derived class, which each TEST_F is, form that pointer to a protected member through the
    // base's name.
    void Reached() { visited.push_back(car->rigidbody->Position()); }

protected:
    std::vector<Vector3> visited; ///< Where the car was each time it reached its target.

    ArcadeVehicleController* car = nullptr;
};

TEST_F(ArcadeCarRig, ItHeadsWhereTheDragPointsAndCoastsToAStopOnRelease) {
    struct Case {
        Vector2 drag;   ///< Pixels on screen.
        Vector3 toward; ///< World direction of the car's travel.
    };
    for (Case c : {Case{{0, 60}, Vector3::Forward()}, Case{{60, 0}, Vector3::Right()}, Case{{-60, 0}, Vector3::Left()},
                   Case{{0, -60}, Vector3::Back()}}) {
        // The drag moves in six equal parts, 10 pixels a frame for 60, and stays held through the
        // 90 frames that follow.
        Drag(ScreenCentre, c.drag, 6);
        Step(90);
        Vector3 velocity = car->rigidbody->Velocity();
        EXPECT_NEAR(velocity.Magnitude(), car->speed, 0.05f);
        EXPECT_GT(Vector3::Dot(velocity.Normalized(), c.toward), 0.9f) << c.drag.x << ", " << c.drag.y;
        EXPECT_GT(Vector3::Dot(Body().Forward(), c.toward), 0.9f) << "it faces where it goes";
        EXPECT_GT(Vector3::Dot(scene->Find("Arcade Car/Hull")->GetTransform().Forward(), c.toward), 0.9f)
            << "its hull turns with it";
        PointerUp(ScreenCentre + c.drag);
        // Read before the next frame, so the check below covers the whole way to rest.
        Vector3 heading = Body().Forward();
        EXPECT_TRUE(StepUntil([&] { return car->rigidbody->Velocity().Magnitude() < 0.05f; }, 300));
        EXPECT_GT(Vector3::Dot(Body().Forward(), heading), 0.999f) << "released, it keeps its heading";
    }
}

TEST_F(ArcadeCarRig, AsTrafficItVisitsTheFourWaypointsInOrder) {
    engine::SceneObject& game = engine::SceneObject::Create("Game");
    game.AddComponent<GameStateMachine>();
    engine::SceneObject& target = engine::SceneObject::Create("Drive Target");
    Find<ArcadeVehiclePlayerController>("Arcade Car").SetEnabled(false);
    // One transform links the two: it is the driver's target and also what the steering part looks
    // at, so the rig turns toward wherever the driver is heading.
    Find<LookAt>("Arcade Car/Steering").targetTransform = &target.GetTransform();
    car->Object().SetActive(false);
    auto& driver = car->Object().AddComponent<ArcadeVehicleControllerFollowWaypointPath>();
    driver.controller = car;
    driver.driveTarget = &target.GetTransform();
    driver.waypoints = &Find<WaypointPath>("Waypoints");
    driver.endOfPathBehaviour = EndOfPathBehaviour::Stop;
    car->Object().SetActive(true);

    // Handler and play are in place before the driver's first frame, so visited must start with
    // the first waypoint and not with the spot where the car stood.
    driver.TargetReached.Add(this, &ArcadeCarRig::Reached);
    GameStateMachine::Instance()->SetStartPlaying();
    StepUntil([&] { return visited.size() == 4; }, 1200);
    const std::vector<engine::Vector3>& points = driver.waypoints->PathPoints();
    // The wait above may run out without failing the test. This check reports that and keeps the
    // loop from reading past the end of visited.
    ASSERT_EQ(visited.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(Vector3::Distance(visited[i], points[i]), 1.0f) << i;
}

TEST_F(ArcadeCarRig, ItsPhysicsStepAllocatesNothing) {
    Drag(ScreenCentre, {40, 60}, 6);
    Step(30);
    engine::testing::CountedAllocations allocations;
    for (int i = 0; i < 20; ++i)
        engine::World::PhysicsStep();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(ArcadeCarRig, WhatIsShownFollowsTheBodySmoothlyBetweenSteps) {
    Drag(ScreenCentre, {0, 60}, 6);
    Step(60);
    float previous = Body().Position().z;
    for (int frame = 0; frame < 24; ++frame) {
        // At 120 frames a second and 0.02 s a physics step, a step comes every 2.4 frames. A shown
        // body that merely copied the physics position would stand still in some frames and jump
        // by speed * 0.02 in others.
        Step(1, 120);
        float moved = Body().Position().z - previous;
        EXPECT_NEAR(moved, car->speed / 120, 0.01f)
            << "an even move each frame, though a step comes every 2.4: " << frame;
        EXPECT_NEAR(Body().Position().z, car->rigidbody->Position().z, car->speed * 0.02f + 0.01f)
            << "at most a step behind";
        previous = Body().Position().z;
    }
}

} // namespace
} // namespace octolane
