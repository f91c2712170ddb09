/*
 * Drives the fugitive car through physics steps on a short route and checks what reaches its
 * driver, when it moves and where it stops. The fixture wires route, car, driver and fugitive
 * together while the car is switched off, then wakes them at once. The game state is left
 * unstarted, so a test chooses when play begins through StartPlaying and when the chase is over
 * through Won.
 */
#include "games/quorrel/criminal_car.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "flow/state/game_state_machine.h"
#include "physics/car_fixture.h"
#include "physics/vehicles/arcade_drivers.h"

namespace octolane {
namespace {

using engine::SceneObject;

/// A fugitive on a straight route ahead of it, its route and ending given only to the fugitive.
class CriminalCarTest : public testing::CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        game = &SceneObject::Create("Game").AddComponent<GameStateMachine>();
        SceneObject& route = SceneObject::Create("Route");
        path = &route.AddComponent<WaypointPath>();
        path->isLooping = false;
        for (float z : {6.0f, 12.0f, 18.0f})
            SceneObject::Create("Waypoint", &route.GetTransform()).GetTransform().SetPosition({0, 0, z});

        car = &Car<ArcadeVehicleController>({0, 0.25f, 0});
        car->speed = 8;
        SceneObject& frame = SceneObject::Create("Frame", &car->GetTransform());
        car->orientedBody = frame.GetTransform();
        auto& smoothing = frame.AddComponent<testing::PivotSmoothing>();
        smoothing.SetUpdateMode(UpdateMode::Manual);
        car->pitchPivotSmooth = smoothing;

        SceneObject& object = car->Object();
        // Switched off while the components are added, so that they wake with their fields already
        // set. The route is handed over on waking and not again, so a field filled in later would
        // not reach the driver.
        object.SetActive(false);
        driver = &object.AddComponent<ArcadeVehicleControllerFollowWaypointPath>();
        driver->controller = *car;
        criminal = &object.AddComponent<QRL_CriminalCar>();
        criminal->waypoints = *path;
        // Set on the fugitive alone, as is the route, so finding either on the driver proves that
        // it was passed on.
        criminal->endOfPathBehaviour = EndOfPathBehaviour::Stop;
        criminal->controllerFollowWaypointPath = *driver;
        object.SetActive(true);
    }

    void StartPlaying() {
        game->SetInitializing();
        game->SetWaitingToPlay();
        game->SetStartPlaying();
    }

    GameStateMachine* game = nullptr;
    WaypointPath* path = nullptr;
    ArcadeVehicleController* car = nullptr;
    ArcadeVehicleControllerFollowWaypointPath* driver = nullptr;
    QRL_CriminalCar* criminal = nullptr;
};

TEST_F(CriminalCarTest, HandsItsRouteToItsDriverOnceOnWaking) {
    EXPECT_EQ(driver->waypoints.Get(), path);
    EXPECT_EQ(driver->endOfPathBehaviour, EndOfPathBehaviour::Stop);

    criminal->endOfPathBehaviour = EndOfPathBehaviour::Loop;
    criminal->waypoints = nullptr;
    Steps(5);
    EXPECT_EQ(driver->waypoints.Get(), path) << "later changes do not reach the driver";
    EXPECT_EQ(driver->endOfPathBehaviour, EndOfPathBehaviour::Stop);
}

TEST_F(CriminalCarTest, DrivesItsRouteOncePlayStartsAndStopsAtItsEnd) {
    Steps(50);
    EXPECT_LT(car->rigidbody->Position().z, 0.5f) << "it waits for play to start";

    StartPlaying();
    Steps(300);
    // The last waypoint lies at z 18. Checking again after 100 more steps tells a car that has
    // stopped from one just passing by.
    EXPECT_NEAR(car->rigidbody->Position().z, 18, 1);
    Steps(100);
    EXPECT_NEAR(car->rigidbody->Position().z, 18, 1) << "the route ends there: no lap back to its start";
}

TEST_F(CriminalCarTest, PullsOverOnceCaughtAndStaysThere) {
    StartPlaying();
    Steps(40);
    float caughtAt = car->rigidbody->Position().z;
    // A car that never got going would meet the checks for stopping below, so the test ends here
    // unless it is moving.
    ASSERT_GT(car->rigidbody->Velocity().z, 2) << "it is on the run when caught";

    game->Won();
    Steps(100);
    EXPECT_LT(car->rigidbody->Velocity().Magnitude(), 0.2f);
    float stoppedAt = car->rigidbody->Position().z;
    EXPECT_LT(stoppedAt, caughtAt + 4) << "it coasts a little, not on to its next waypoint";
    // A speed under 0.2 could still be a slow creep, so the position is compared again after a
    // longer wait.
    Steps(200);
    EXPECT_NEAR(car->rigidbody->Position().z, stoppedAt, 0.1f);
}

} // namespace
} // namespace octolane
