/*
 * Drives an arcade car over a flat floor and checks its push, its coasting, two drivers that lead
 * it to targets, and that its step does not allocate. The fixture writes the car's Moving and
 * Stopped events as letters into one string, so a test can compare their order. In the driver
 * tests a small component turns the frame toward the car's WorldDirection on PreFixedUpdate. A
 * driver gets its controller while the object is inactive, before it wakes.
 */
#include "physics/vehicles/arcade_vehicle_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "car_fixture.h"
#include "engine/math/quaternion.h"
#include "flow/state/game_state_machine.h"
#include "physics/vehicles/arcade_drivers.h"
#include "support/allocation_counter.h"

namespace octolane {
namespace {

using engine::Vector3;

/// What a car rig adds to the model: it turns the car's frame toward where the driver steers.
class TurnTowardDirection : public engine::Component {
public:
    void Steer() {
        Vector3 flat{car->WorldDirection.x, 0, car->WorldDirection.z};
        // A squared length of 1e-6 is a length of 0.001. Below that there is no heading to look
        // along, so the frame keeps its last rotation.
        if (flat.SqrMagnitude() > 1e-6f) car->orientedBody->SetRotation(engine::Quaternion::LookRotation(flat));
    }

    engine::Ref<ArcadeVehicleController> car;
};

REFLECT(TurnTowardDirection, engine::Component) {}

/// Notes which waypoint a driver was heading for each time it reached its target.
class ReachRecorder : public engine::Component {
public:
    // The index is copied at the moment of the event, since the driver moves on to later waypoints
    // afterwards.
    void Reached() { reached.push_back(driver->currentWaypointIndex); }

    engine::Ref<ArcadeVehicleControllerFollowWaypointPath> driver;
    std::vector<int> reached;
};

REFLECT(ReachRecorder, engine::Component) {}

class ArcadeVehicleControllerTest : public testing::CarTest {
protected:
    ArcadeVehicleController& ArcadeCar() {
        ArcadeVehicleController& car = Car<ArcadeVehicleController>({0, 0.25f, 0});
        engine::SceneObject& frame = engine::SceneObject::Create("Frame", &car.GetTransform());
        // Replaces the car's own transform, which Car() set, with a child: turning the frame then
        // leaves the rigidbody's object as it is.
        car.orientedBody = &frame.GetTransform();
        smoothing = &frame.AddComponent<testing::PivotSmoothing>();
        // In manual mode the smoothing does not run by itself, so its count shows how often the
        // car runs it.
        smoothing->SetUpdateMode(UpdateMode::Manual);
        car.pitchPivotSmooth = smoothing;
        car.Moving.Add(this, &ArcadeVehicleControllerTest::Heard<'M'>);
        car.Stopped.Add(this, &ArcadeVehicleControllerTest::Heard<'S'>);
        return car;
    }

    /// A target driver on the car, woken once it knows its car.
    ArcadeVehicleControllerDriveToTarget& TargetDriver(ArcadeVehicleController& car) {
        car.Object().SetActive(false);
        auto& driver = car.Object().AddComponent<ArcadeVehicleControllerDriveToTarget>();
        driver.controller = &car;
        car.Object().SetActive(true);
        return driver;
    }

    // The events pass no arguments, so the letter is a template argument and each letter makes a
    // handler of its own.
    template <char C>
    void Heard() {
        heard += C;
    }

    std::string heard;
    testing::PivotSmoothing* smoothing = nullptr;
};

TEST_F(ArcadeVehicleControllerTest, APushGrowsWithTheSquareOfTheDirectionsLength) {
    ArcadeVehicleController& car = ArcadeCar();
    car.speed = 100;
    Steps(3);
    // The gain is 0.2 times the squared length: 0.2 * 0.5 * 0.5 = 0.05 and 0.2 * 2 * 2 = 0.8. A
    // speed of 100 keeps these gains far below the top speed.
    struct Case {
        float length;
        float gain; ///< Units a second gained in one step.
    } cases[] = {{1, 0.2f}, {0.5f, 0.05f}, {2, 0.8f}};
    for (const Case& c : cases) {
        // Without this reset the second case would read 0.2 + 0.05 instead of its own gain.
        car.rigidbody->SetVelocity(Vector3::Zero());
        car.WorldDirection = {0, 0, c.length};
        car.OnPhysicsStep();
        EXPECT_NEAR(car.rigidbody->Velocity().z, c.gain, 1e-4f) << c.length;
    }
}

TEST_F(ArcadeVehicleControllerTest, WithoutADirectionTheCarCoastsToAStop) {
    ArcadeVehicleController& car = ArcadeCar();
    car.WorldDirection = {0, 0, 1};
    Steps(60);
    EXPECT_NEAR(car.rigidbody->Velocity().Magnitude(), car.speed, 1e-3f);
    EXPECT_EQ(heard, "M");

    car.WorldDirection = Vector3::Zero();
    Steps(1);
    // One step without a direction keeps 0.9 of the speed. At that rate sixty more leave about
    // 0.002 of it, by when Stopped has been raised.
    EXPECT_NEAR(car.rigidbody->Velocity().z, car.speed * 0.9f, 1e-2f);
    Steps(60);
    EXPECT_EQ(heard, "MS");
    EXPECT_EQ(smoothing->updates, 121); // once a frame, though it is an updateable of its own
}

TEST_F(ArcadeVehicleControllerTest, ATargetDriverVisitsFourPointsInOrder) {
    ArcadeVehicleController& car = ArcadeCar();
    auto& driver = TargetDriver(car);
    auto& rig = car.Object().AddComponent<TurnTowardDirection>();
    rig.car = &car;
    car.PreFixedUpdate.Add(&rig, &TurnTowardDirection::Steer);

    const std::vector<Vector3> points{{10, 0.5f, 0}, {10, 0.5f, 10}, {0, 0.5f, 10}, {0, 0.5f, 0}};
    std::vector<Vector3> visited;
    Steps(1); // the driver starts on its own object, so it has reached that at once
    for (Vector3 point : points) {
        driver.SetDriveTargetPosition(point);
        ASSERT_TRUE(StepUntil([&] { return driver.IsTargetReached(); }, 600)) << visited.size();
        Vector3 at = car.rigidbody->Position();
        // The points lie at y = 0.5 and the car's centre near 0.25, so the heights are left out of
        // the distance.
        EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {point.x, 0, point.z}), driver.targetReachedDistance);
        visited.push_back(point);
    }
    EXPECT_EQ(visited, points);
}

TEST_F(ArcadeVehicleControllerTest, AWaypointDriverVisitsItsPathInOrderOncePlayStarts) {
    GameStateMachine& game = engine::SceneObject::Create("Game").AddComponent<GameStateMachine>();
    engine::SceneObject& path = engine::SceneObject::Create("Path");
    const std::vector<Vector3> points{{0, 0, 1}, {10, 0, 1}, {10, 0, 10}, {0, 0, 10}};
    for (Vector3 point : points)
        engine::SceneObject::Create("Waypoint", &path.GetTransform()).GetTransform().SetPosition(point);
    WaypointPath& waypoints = path.AddComponent<WaypointPath>();
    waypoints.isLooping = false;

    ArcadeVehicleController& car = ArcadeCar();
    // The inactive object puts off the driver's waking until its controller, path and end
    // behaviour are set.
    car.Object().SetActive(false);
    auto& driver = car.Object().AddComponent<ArcadeVehicleControllerFollowWaypointPath>();
    driver.controller = &car;
    driver.waypoints = &waypoints;
    driver.endOfPathBehaviour = EndOfPathBehaviour::Stop;
    auto& rig = car.Object().AddComponent<TurnTowardDirection>();
    rig.car = &car;
    car.Object().SetActive(true);
    car.PreFixedUpdate.Add(&rig, &TurnTowardDirection::Steer);
    auto& recorder = car.Object().AddComponent<ReachRecorder>();
    recorder.driver = &driver;
    driver.TargetReached.Add(&recorder, &ReachRecorder::Reached);

    // Waypoint 0 lies one unit ahead. Thirty steps without a second entry show that the driver
    // waits for play to start.
    Steps(30);
    EXPECT_EQ(recorder.reached, std::vector<int>{0}); // its first target is where it stands
    game.SetStartPlaying();
    ASSERT_TRUE(StepUntil([&] { return recorder.reached.size() == 5; }, 2000));
    // Index 0 comes twice: once for the spot where the car stood and once for the real waypoint 0.
    // These extra steps would bring a sixth entry if the path started over.
    Steps(100);
    EXPECT_EQ(recorder.reached, (std::vector<int>{0, 0, 1, 2, 3}));
    Vector3 at = car.rigidbody->Position();
    EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {0, 0, 10}), 0.5f);
}

TEST_F(ArcadeVehicleControllerTest, AStepAllocatesNothing) {
    ArcadeVehicleController& car = ArcadeCar();
    auto& driver = TargetDriver(car);
    driver.SetDriveTargetPosition({20, 0, 20});
    // These steps let one-time allocations happen before the counter exists.
    Steps(5);
    engine::testing::CountedAllocations allocations;
    for (int i = 0; i < 10; ++i)
        car.OnPhysicsStep();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace octolane
