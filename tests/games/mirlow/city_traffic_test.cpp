/*
 * Checks how a city's crossroads link up and how traffic cars and walkers move, by building small
 * scenes in code and stepping the engine. CityRoads lays out crossroads that stay inactive until
 * Wake; CityTraffic adds a floor and cars that find their way by those crossroads. A test
 * therefore places its crossroads and buildings, calls Wake, and then adds the cars that should
 * find a road. Cars are judged by the drive targets they were given, by their positions or by the
 * log. The walkers need no roads and use the plain engine fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "games/mirlow/city/crossroad.h"
#include "games/mirlow/city/pedestrian.h"
#include "games/mirlow/city/traffic_vehicle_controller.h"
#include "games/mirlow/taxi/player_car.h"
#include "physics/vehicles/arcade_vehicle_controller.h"
#include "support/engine_test.h"
#include "tracks/following/look_at.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

class CityRoads : public engine::testing::EngineTest {
protected:
    /// A crossroad with its 6 × 1 × 6 trigger; the crossroad itself sleeps until Wake, when every trigger is there.
    MRW_Crossroad& AddCrossroad(Vector3 position) {
        SceneObject& object = SceneObject::Create("Crossroad");
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({6, 1, 6});
        box.SetIsTrigger(true);
        SceneObject& node = SceneObject::Create("Node", &object.GetTransform());
        // Put to sleep before the crossroad is added, so that its trigger is set by the time it
        // first becomes active. The parent with the box stays awake and can be found by the other
        // crossroads.
        node.SetActive(false);
        auto& crossroad = node.AddComponent<MRW_Crossroad>();
        crossroad.trigger = box;
        object.AddComponent<MRW_CrossroadTrigger>().crossroad = crossroad;
        asleep.push_back(&node);
        return crossroad;
    }

    void AddBuilding(Vector3 position) {
        SceneObject& object = SceneObject::Create("Building");
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 4, 4});
        box.SetIsTrigger(true);
        object.AddComponent<MRW_BuildingTrigger>();
    }

    // Clearing the list lets a test add more crossroads and call this again: the second call wakes
    // just the new ones.
    void Wake() {
        for (SceneObject* object : asleep)
            object->SetActive(true);
        asleep.clear();
    }

    std::vector<SceneObject*> asleep;
};

// Indexes connectedCrossroads by world direction: Forward is +z, Back is -z, Left is -x and Right
// is +x.
enum Slot { Forward, Back, Left, Right };

TEST_F(CityRoads, CrossroadsLinkTheNearestRoadTriggerInEachDirectionAndBuildingsCutTheLink) {
    MRW_Crossroad& west = AddCrossroad({0, 0, 0});
    MRW_Crossroad& middle = AddCrossroad({20, 0, 0});
    MRW_Crossroad& east = AddCrossroad({40, 0, 0});
    MRW_Crossroad& north = AddCrossroad({20, 0, 20});
    // Its box spans x 28 to 32, in the gap between the two triggers, which end at x 23 and begin
    // at x 37.
    AddBuilding({30, 0, 0});  // between middle and east
    AddBuilding({-10, 0, 0}); // behind west, seen from middle
    Wake();
    EXPECT_EQ(middle.connectedCrossroads[Left].Get(), &west) << "a building behind the crossroad cuts nothing";
    EXPECT_EQ(middle.connectedCrossroads[Forward].Get(), &north);
    EXPECT_FALSE(middle.connectedCrossroads[Right]);
    EXPECT_FALSE(middle.connectedCrossroads[Back]);
    EXPECT_FALSE(east.connectedCrossroads[Left]);
    EXPECT_EQ(west.connectedCrossroads[Right].Get(), &middle) << "the nearest crossroad, not the one behind it";
    EXPECT_EQ(north.connectedCrossroads[Back].Get(), &middle);
    // The near face of middle's trigger is at z -3, so it is 47 units off from here, and 147 units
    // off from the start at z -150.
    EXPECT_EQ(MRW_Crossroad::GetCrossroadInDirection({20, 0.5f, -50}, {0, 0, 1}), &middle);
    EXPECT_EQ(MRW_Crossroad::GetCrossroadInDirection({20, 0.5f, -150}, {0, 0, 1}), nullptr) << "beyond 100 units";
}

// Going +x through middle, the way back is west, which leaves east and north to choose from.
TEST_F(CityRoads, TheNextCrossroadNeverLiesBackTheWayUnlessItIsTheOnlyWay) {
    MRW_Crossroad& west = AddCrossroad({0, 0, 0});
    MRW_Crossroad& middle = AddCrossroad({20, 0, 0});
    AddCrossroad({40, 0, 0});
    AddCrossroad({20, 0, 20});
    MRW_Crossroad& deadEnd = AddCrossroad({20, 0, 60});
    Wake();
    std::set<MRW_Crossroad*> chosen;
    // The choice is random, so it is drawn often enough that both allowed ways turn up. The set
    // drops repeats, and a null result would count as a third entry.
    for (int i = 0; i < 200; ++i)
        chosen.insert(middle.GetRandomConnectedCrossroadNotInOppositeDirection({1, 0, 0}));
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_FALSE(chosen.contains(&west));
    EXPECT_EQ(deadEnd.GetRandomConnectedCrossroadNotInOppositeDirection({0, 0, 1})->GetTransform().Position(),
              (Vector3{20, 0, 20}))
        << "at a dead end the way back is the only way";
    // No other crossroad shares its x or its z, so it has no links at all, not even a way back.
    MRW_Crossroad& alone = AddCrossroad({500, 0, 500});
    Wake();
    EXPECT_EQ(alone.GetRandomConnectedCrossroadNotInOppositeDirection({1, 0, 0}), nullptr);
}

// On each axis the offset from the centre picks a lane 1.25 or 2.5 units out, on the side of its
// sign. For {9, 0, 12} the offsets are -1 and +2, which snap to -1.25 and +2.5 and give {8.75, 0,
// 12.5}. The inner lane reaches to 1.5, a quarter of the trigger's 6 units. Height passes through
// unchanged.
TEST_F(CityRoads, PositionsSnapToTheNearestLaneOnEachAxis) {
    MRW_Crossroad& crossroad = AddCrossroad({10, 0, 10});
    Wake();
    struct Case {
        Vector3 position;
        Vector3 lane;
    };
    for (Case c : {Case{{10, 0, 10}, {11.25f, 0, 11.25f}}, // the centre lines count as positive
                   Case{{9, 0, 12}, {8.75f, 0, 12.5f}}, Case{{13, 0, 7}, {12.5f, 0, 7.5f}},
                   Case{{11.5f, 0, 10}, {11.25f, 0, 11.25f}}, // a quarter of the size is still the inner lane
                   Case{{10, 0.5f, 10}, {11.25f, 0.5f, 11.25f}}})
        EXPECT_EQ(crossroad.GetNearestPositionSnappedToLane(c.position), c.lane) << c.position.x << "," << c.position.z;
}

/// Roads with a floor under them and traffic cars as the level builds them: a box body that turns toward its target.
class CityTraffic : public CityRoads {
protected:
    void SetUp() override {
        CityRoads::SetUp();
        SceneObject& floor = SceneObject::Create("Floor");
        // Puts the top of the floor at y 0, level with the underside of the cars' boxes.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
    }

    MRW_TrafficVehicleController& AddCar(Vector3 position, float yaw) {
        SceneObject& object = SceneObject::Create("Traffic Car");
        // Inactive while it is put together, so that the controllers find their references set
        // when they first become active.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles({0, yaw, 0});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({1.6f, 1, 3.4f});
        box.SetCenter({0, 0.5f, 0});
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Contacts cannot spin the body; its heading is left to the LookAt below.
        body.SetAxisLocks(engine::AxisLock::Rotation);
        // Target and aim have no parent, so the car does not carry them along as it moves.
        SceneObject& target = SceneObject::Create("Drive Target");
        SceneObject& aim = SceneObject::Create("Lane Aim");
        auto& turn = object.AddComponent<LookAt>();
        turn.targetTransform = aim.GetTransform();
        turn.eulerFactors = {0, 1, 0};
        turn.SetUpdateMode(UpdateMode::Manual);
        auto& car = object.AddComponent<ArcadeVehicleController>();
        car.rigidbody = body;
        car.collider = box;
        car.orientedBody = object.GetTransform();
        car.pitchPivotSmooth = turn;
        car.speed = 6;
        auto& traffic = object.AddComponent<MRW_TrafficVehicleController>();
        traffic.controller = car;
        traffic.driveTarget = target.GetTransform();
        traffic.laneAim = aim.GetTransform();
        traffic.targetReachedDistance = 1;
        object.SetActive(true);
        return traffic;
    }

    /// The flat points that the car was sent to, in order, each once.
    std::vector<Vector3> DriveTargets(MRW_TrafficVehicleController& car, int frames) {
        auto flat = [](Vector3 p) { return Vector3{p.x, 0, p.z}; };
        // Entry 0 is the target before any step, so the tests read the route from entry 1. A new
        // target is compared with the latest entry alone: a point the car comes back to later is
        // listed again.
        std::vector<Vector3> targets{flat(car.DriveTargetPosition())};
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            Vector3 target = flat(car.DriveTargetPosition());
            if (Vector3::Distance(targets.back(), target) > 0.01f) targets.push_back(target);
        }
        return targets;
    }
};

TEST_F(CityTraffic, CarsKeepToTheRightLaneAndTurnLeftThroughTwoWaypointsInsideTheCrossroad) {
    AddCrossroad({0, 0, 0});
    AddCrossroad({0, 0, 20});
    // The second crossroad now has two links, back and left, so the random choice can only be
    // left. Its waypoints are the centre {0, 0, 20} plus {1.25, 0, 1.25} and then plus {-2.5, 0,
    // 2.5}, which is the outer lane on the right of a car going -x.
    AddCrossroad({-20, 0, 20});
    Wake();
    MRW_TrafficVehicleController& car = AddCar({2.5f, 0, -12}, 0);
    std::vector<Vector3> targets = DriveTargets(car, 60 * 12);
    ASSERT_GE(targets.size(), 6u);
    EXPECT_EQ(targets[1], (Vector3{2.5f, 0, -2.5f})) << "the outer lane on the right, into the first crossroad";
    EXPECT_EQ(targets[2], (Vector3{2.5f, 0, 17.5f})) << "straight on: the only way that is not back";
    EXPECT_EQ(targets[3], (Vector3{1.25f, 0, 21.25f})) << "a left turn swings wide round the middle";
    EXPECT_EQ(targets[4], (Vector3{-2.5f, 0, 22.5f}));
    EXPECT_EQ(targets[5], (Vector3{-17.5f, 0, 22.5f})) << "and goes on in the right lane of the new road";
}

TEST_F(CityTraffic, AtADeadEndTheCarTurnsBackRoundOneWaypointAndDrivesOnForMinutes) {
    AddCrossroad({0, 0, 0});
    AddCrossroad({0, 0, 20});
    Wake();
    MRW_TrafficVehicleController& car = AddCar({2.5f, 0, -12}, 0);
    std::vector<Vector3> targets = DriveTargets(car, 60 * 8);
    ASSERT_GE(targets.size(), 5u);
    EXPECT_EQ(targets[2], (Vector3{2.5f, 0, 17.5f}));
    EXPECT_EQ(targets[3], (Vector3{-1.25f, 0, 18.75f})) << "a quarter turn to the right round the dead end's centre";
    // Going -z, the car's right is -x. It came out of the turn at x -1.25, so it keeps to the
    // inner lane on that side.
    EXPECT_EQ(targets[4], (Vector3{-1.25f, 0, 2.5f})) << "and back along the other side";
    EXPECT_EQ(car.targetCrossroad->GetTransform().Position(), (Vector3{0, 0, 0}));

    int crossings = 0;
    engine::Ref<MRW_Crossroad> last = car.targetCrossroad;
    // The ends are 20 units apart, about three seconds at speed 6, so one look a second is enough
    // to see each change of target. Two minutes hold some 36 such legs at full speed; 20 leaves
    // time for the turns.
    for (int second = 0; second < 120; ++second) {
        Step(60);
        if (car.targetCrossroad.Get() != last.Get()) ++crossings;
        last = car.targetCrossroad;
    }
    EXPECT_GE(crossings, 20) << "two minutes of shuttling between the two ends";
}

TEST_F(CityTraffic, ACarShovedOutOfItsLaneFindsItAgainWithinTwoCarLengths) {
    AddCrossroad({0, 0, 0});
    MRW_Crossroad& far = AddCrossroad({0, 0, 60});
    Wake();
    MRW_TrafficVehicleController& car = AddCar({2.5f, 0, -12}, 0);
    auto at = [&] { return car.controller->rigidbody->Position(); };
    // Waits until the car is clear of the first crossroad, whose trigger ends at z 3, and has a
    // long straight ahead, so that no turn mixes with the recovery.
    ASSERT_TRUE(StepUntil([&] { return car.targetCrossroad.Get() == &far && at().z > 8; }, 60 * 6));
    for (float shove : {0.5f, -0.5f}) { // toward the kerb, then toward the oncoming lane
        // Moves the car from where it is now, so the second shove starts from wherever the first
        // recovery ended.
        car.controller->TeleportTo(at() + Vector3{shove, 0, 0});
        const float from = at().z;
        // Seven units are about two lengths of the 3.4 unit car.
        ASSERT_TRUE(StepUntil([&] { return at().z > from + 7; }, 60 * 3));
        EXPECT_NEAR(at().x, 2.5f, 0.1f) << "a corner that stays out of the lane catches the next kerb";
    }
}

TEST_F(CityTraffic, ACarGivesWayToABodyInItsLaneThenPushesOn) {
    AddCrossroad({0, 0, 0});
    AddCrossroad({0, 0, 40});
    Wake();
    SceneObject& stalled = SceneObject::Create("Stalled Car");
    stalled.GetTransform().SetPosition({2.5f, 0.5f, 10});
    stalled.AddComponent<engine::BoxCollider>().SetSize({1.6f, 1, 3.4f});
    stalled.AddComponent<engine::Rigidbody>();
    MRW_TrafficVehicleController& car = AddCar({2.5f, 0, -12}, 0);
    // Reads the car's origin, which is the middle of its box; the front face is 1.7 units further
    // on.
    auto nose = [&] { return car.GetTransform().Position().z; };

    ASSERT_TRUE(StepUntil([&] { return nose() > 2; }, 60 * 6));
    Step(60 * 1);
    float waitingAt = nose();
    // Two half lengths make 3.4, so at z 6.6 the boxes would touch. Anything less means a gap was
    // left.
    EXPECT_LT(waitingAt, 10 - 3.4f) << "it stops short of the car ahead";
    EXPECT_LT(car.controller->rigidbody->Velocity().Magnitude(), 0.5f);
    EXPECT_TRUE(StepUntil([&] { return nose() > waitingAt + 1; }, 60 * 4))
        << "a car that never moves off does not hold the traffic for ever";
}

TEST_F(CityTraffic, ACarWaitsForTheTaxiForAsLongAsItStandsInTheLane) {
    AddCrossroad({0, 0, 0});
    AddCrossroad({0, 0, 40});
    Wake();
    SceneObject& taxi = SceneObject::Create("Taxi");
    taxi.GetTransform().SetPosition({2.5f, 0.5f, 10});
    taxi.AddComponent<engine::BoxCollider>().SetSize({1.6f, 1, 3.4f});
    taxi.AddComponent<engine::Rigidbody>();
    // This component is what sets the taxi apart from the stalled car of the test before, which
    // has the same box and body.
    taxi.AddComponent<MRW_PlayerCar>();
    MRW_TrafficVehicleController& car = AddCar({2.5f, 0, -12}, 0);

    // Long enough for a car that treated the taxi like a stalled car to have lost patience and
    // pushed on.
    Step(60 * 12);
    EXPECT_NEAR(taxi.GetTransform().Position().z, 10, 0.05f) << "the taxi is never shoved";
    EXPECT_LT(car.GetTransform().Position().z, 10 - 3.4f);
    taxi.SetActive(false);
    EXPECT_TRUE(StepUntil([&] { return car.GetTransform().Position().z > 12; }, 60 * 2)) << "and it drives on";
}

TEST_F(CityTraffic, ACarWithNoCrossroadAheadStaysWhereItIsAndALoneCrossroadStopsTheCarWithAMessage) {
    // Added before any crossroad exists, and the one that follows is not on its line either: the
    // car heads +z along x 50.
    MRW_TrafficVehicleController& lost = AddCar({50, 0, 50}, 0);
    AddCrossroad({0, 0, 0});
    Wake();
    MRW_TrafficVehicleController& stuck = AddCar({2.5f, 0, -12}, 0);
    Step(60 * 4);
    EXPECT_FALSE(lost.targetCrossroad);
    EXPECT_LT(Vector3::Distance(lost.GetTransform().Position(), {50, 0, 50}), 0.1f);
    EXPECT_TRUE(log.Contains("No more crossroad targetted"));
    // The first waypoint counts as reached from 1 unit away, so the car may stop short of it; 1.5
    // leaves a little room for rolling on.
    EXPECT_LT(Vector3::Distance(stuck.GetTransform().Position(), {2.5f, 0, -2.5f}), 1.5f)
        << "it waits in the crossroad";
}

using Pedestrians = engine::testing::EngineTest;

// The default rectangle is 9 by 9 in the walker's own space, and scale 2 makes it 18. A yaw of 90
// turns local +z into world +x and local +x into world -z, so the first side runs from x 1 to 19
// and the second from z 1 to -17.
TEST_F(Pedestrians, CornersFollowTheWalkersTurnAndScale) {
    SceneObject& object = SceneObject::Create("Walker");
    object.GetTransform().SetPosition({1, 0, 1});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& walker = object.AddComponent<MRW_Pedestrian>();
    const auto& corners = walker.PathPoints();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0], (Vector3{1, 0, 1}));
    EXPECT_EQ(corners[1], (Vector3{19, 0, 1}));
    EXPECT_EQ(corners[2], (Vector3{19, 0, -17}));
    EXPECT_EQ(corners[3], (Vector3{1, 0, -17}));
}

TEST_F(Pedestrians, WalkersGoRoundTheirRectangleAtOneUnitASecondFacingTheWayTheyWalk) {
    SceneObject& object = SceneObject::Create("Walker");
    auto& walker = object.AddComponent<MRW_Pedestrian>();
    walker.oppositeCornerDistance = {3, 0, 2};
    Step();
    // On the path means inside the rectangle and within 0.3 of a side, which leaves room for
    // corners that are cut but not for a walk across the middle.
    auto onSide = [](Vector3 p) {
        bool inside = p.x > -0.01f && p.x < 3.01f && p.z > -0.01f && p.z < 2.01f;
        bool edge =
            std::abs(p.x) < 0.3f || std::abs(p.x - 3) < 0.3f || std::abs(p.z) < 0.3f || std::abs(p.z - 2) < 0.3f;
        return inside && edge;
    };
    Vector3 last = object.GetTransform().Position();
    EXPECT_TRUE(onSide(last));
    std::array<bool, 4> reached{};
    // The sides add up to 10 units, so 12 seconds at one unit a second make more than a full lap,
    // wherever the walker begins.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        Vector3 now = object.GetTransform().Position();
        // One frame's walk at most, so a jump fails. There is no lower bound, as the straight
        // distance shrinks while the walker rounds a corner.
        EXPECT_LE(Vector3::Distance(now, last), 1.0f / 60 + 1e-4f);
        ASSERT_TRUE(onSide(now)) << now.x << "," << now.z;
        bool nearCorner = false;
        for (const Vector3& corner : walker.PathPoints())
            nearCorner = nearCorner || Vector3::Distance(now, corner) < 0.6f;
        // Heading is compared with movement on the straights alone, since the walker may still be
        // turning near a corner. A dot product of 0.99 allows about 8 degrees.
        if (!nearCorner) {
            Vector3 forward = object.GetTransform().Forward();
            EXPECT_GT(Vector3::Dot(forward, (now - last).Normalized()), 0.99f) << "at " << now.x << "," << now.z;
        }
        for (size_t i = 0; i < 4; ++i)
            if (Vector3::Distance(now, walker.PathPoints()[i]) <= 0.26f) reached[i] = true;
        last = now;
    }
    EXPECT_EQ(reached, (std::array<bool, 4>{true, true, true, true}));
}

} // namespace
} // namespace octolane
