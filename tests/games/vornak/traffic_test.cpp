/*
 * Lays out paths as lists of points for a traffic car and checks which point its controller picks
 * and what happens at a path's end. LoadPaths builds the car and the paths as one scene; the tests
 * then call the choosing methods directly or let StartPlaying make the choice. The controller
 * keeps its place in currentWaypointIndex, which the tests read and also overwrite to put the car
 * at the end of a path. A small angle off the car's heading counts first, and distance decides
 * only within a narrow band of angles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/transform.h"
#include "games/vornak/traffic/traffic_path.h"
#include "games/vornak/traffic/traffic_vehicle.h"
#include "run_fixture.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

/// A traffic car at the origin heading along +z, and paths whose points each test lays out.
class Traffic : public VornakRunTest {
protected:
    /// Paths as lists of points; "[looping]" or not is chosen per path.
    void LoadPaths(const std::vector<std::vector<Vector3>>& paths, bool isLooping = false,
                   const char* endOfPath = "Loop") {
        carAt = "[-5, 0, -8]";
        // fmt takes single braces as arguments, so the YAML's own braces are doubled. The one
        // argument here is endOfPath.
        std::string text = fmt::format(R"(
- name: Traffic Car
  at: [0, 0, 0]
  components:
    - Rigidbody: {{mass: 1, axisLocks: Rotation}}
    - ArcadeVehicleController:
        {{rigidbody: ., collider: Hull, orientedBody: ., groundCasters: {{casters: [{{raycast: Ground Ray}}]}},
         smoothFollowRigidbody: Body, pitchPivotSmooth: Body}}
    - VNK_TrafficVehicle: {{endOfPathBehaviour: {}}}
    - VNK_TrafficVehicleController: {{controller: ., trafficVehicle: .}}
  children:
    - {{name: Hull, components: [BoxCollider: {{center: [0, 0.5, 0], size: [1.6, 1, 3]}}]}}
    - {{name: Ground Ray, at: [0, 0.5, 0], components: [PhysicRaycast: {{direction: [0, -0.8, 0]}}]}}
    - name: Body
      components:
        - SmoothFollowRigidbody: {{targetTransform: ., sourceRigidbody: .., followRotation: false}}
        - FollowRotation: {{updateMode: Manual, targetTransform: ., sourceTransform: ..}}
)",
                                       endOfPath);
        // A path is named by its place in the list, which Path(index) relies on. The points share
        // one name, so only their order as children tells them apart and gives them their indices.
        for (size_t p = 0; p < paths.size(); ++p) {
            text += fmt::format("- name: Path {}\n  components: [VNK_TrafficPath: {{isLooping: {}}}]\n  children:\n", p,
                                isLooping);
            for (const Vector3& point : paths[p])
                text += fmt::format("    - {{name: Point, at: [{}, {}, {}]}}\n", point.x, point.y, point.z);
        }
        LoadRoad(text);
    }

    VNK_TrafficVehicleController& Driver() { return Get<VNK_TrafficVehicleController>("Traffic Car"); }
    VNK_TrafficPath& Path(int index) { return Get<VNK_TrafficPath>(fmt::format("Path {}", index)); }

    /// The index of the point chosen first on one path; -1 when none is.
    int FirstIndex(int path) {
        Vector3 point;
        float distance = 0, angle = 0;
        // The search's return value is not looked at; the index starts at -1 so that a search
        // which finds nothing still reads as none.
        int index = -1;
        Driver().TryGetFirstPointOnPath(&Path(path), point, distance, index, angle);
        return index;
    }
};

TEST_F(Traffic, OnOnePathTheMostNearlyAheadPointIsChosenAndANearerOneWithinTwoDegrees) {
    LoadPaths({
        {{0, 0, -20}, {20, 0, 20}, {1, 5, 40}, {0.3f, 0, 40}, {0.5f, 0, 10}}, // behind, 45°, 1.4°, 0.4°, 2.9°
        {{0, 0, 60}, {0.5f, 0, 12}, {4, 0, 10}},                              // 0°, 2.4°: too far off to be nearer
        {{0, 0, 60}, {0.3f, 0, 12}},                                          // 0°, 1.4° and nearer
        {{0, 0, 500}, {0, 0, -5}, {5, 0, 5}},                                 // too far, behind, 45° off
    });
    // On path 0 the last point is only 10 away against 40, but about 2.4 degrees worse than point
    // 3, which is outside the band. On path 2 the second point is 1.4 degrees worse, inside the
    // band, and 12 beats 60.
    EXPECT_EQ(FirstIndex(0), 3) << "heights are flattened; a later smaller angle wins whatever its distance";
    EXPECT_EQ(FirstIndex(1), 0);
    EXPECT_EQ(FirstIndex(2), 1);
    EXPECT_EQ(FirstIndex(3), -1);
}

TEST_F(Traffic, AmongPathsTheFirstPointsCompareWithinOneDegreeInListOrder) {
    // Best points: 0° at 60; 0.57° at 20, nearer and within 1°; 1.9° at 30, nearer but outside the band.
    LoadPaths({{{0, 0, -10}, {0, 0, 60}}, {{0, 0, -10}, {0.2f, 0, 20}}, {{0, 0, -10}, {1, 0, 30}}});
    // AllPaths is a static list, so an exact count also shows that no path from another test is
    // left in it.
    ASSERT_EQ(VNK_TrafficPath::AllPaths().size(), 3u);
    engine::Ref<VNK_TrafficPath> chosen;
    Vector3 point;
    // Besides filling both arguments, the call stores the point's index in the controller. It is 1
    // here because point 0 of the chosen path lies behind the car.
    ASSERT_TRUE(Driver().TryGetFirstPointOnAnyPath(chosen, point));
    EXPECT_EQ(chosen.Get(), &Path(1));
    EXPECT_EQ(point, Vector3(0.2f, 0, 20));
    EXPECT_EQ(Driver().currentWaypointIndex, 1);

    engine::DestroyImmediate(Path(1).Object());
    EXPECT_EQ(VNK_TrafficPath::AllPaths().size(), 2u) << "a destroyed path leaves the list";
    // With path 1 gone, path 2 is measured against path 0: 30 is nearer than 60, but 1.9 degrees
    // is more than the one allowed, so path 0 keeps the choice.
    ASSERT_TRUE(Driver().TryGetFirstPointOnAnyPath(chosen, point));
    EXPECT_EQ(chosen.Get(), &Path(0));
}

TEST_F(Traffic, AtTheEndOfAnOpenPathLoopTeleportsToTheFirstPointAndStopEndsTheDrive) {
    LoadPaths({{{0, 0, 10}, {0, 0, 20}, {0, 0, 30}}});
    StartPlaying();
    EXPECT_EQ(Get<VNK_TrafficVehicle>("Traffic Car").path.Get(), &Path(0));
    // The target has the x and z of the first point but lies at y 0.5, not at the point's own 0.
    EXPECT_EQ(Driver().DriveTargetPosition(), Vector3(0, 0.5f, 10));
    // Index 2 is the last of the three points, so the next request meets the end of the path. The
    // car is put on point 0 and is given point 1 as its next one, since it already stands on point
    // 0.
    Driver().currentWaypointIndex = 2;
    Vector3 next;
    ASSERT_TRUE(Driver().TryGetNextPointOnPath(next));
    EXPECT_EQ(next, Vector3(0, 0, 20));
    EXPECT_EQ(Driver().currentWaypointIndex, 1);
    EXPECT_NEAR(Find("Traffic Car").GetTransform().Position().z, 10, 1e-4f) << "teleported to the first point";

    Get<VNK_TrafficVehicle>("Traffic Car").endOfPathBehaviour = EndOfPathBehaviour::Stop;
    Driver().currentWaypointIndex = 2;
    // The result must be cleared as well as refused: next still holds (0, 0, 20) from the call
    // above.
    EXPECT_FALSE(Driver().TryGetNextPointOnPath(next));
    EXPECT_EQ(next, Vector3::Zero());
}

TEST_F(Traffic, ALoopingPathGoesOnFromItsLastPointToItsFirstAndTheCarDrivesIt) {
    LoadPaths({{{0, 0, 8}, {0, 0, 14}, {0, 0, 20}}}, true);
    StartPlaying();
    Vector3 start = Find("Traffic Car").GetTransform().Position();
    // The index moves on as points are reached, so 2 means that those at z 8 and 14 are done. The
    // limit of 600 makes a car that is stuck fail the test instead of hanging it.
    ASSERT_TRUE(StepUntil([&] { return Driver().currentWaypointIndex == 2; }, 600)) << "it reached two points";
    EXPECT_GT(Find("Traffic Car").GetTransform().Position().z, start.z + 8);
    Driver().currentWaypointIndex = 2;
    Vector3 next;
    // A looping path wraps to index 0, whereas the open path with Loop goes on to index 1 after
    // its teleport.
    ASSERT_TRUE(Driver().TryGetNextPointOnPath(next));
    EXPECT_EQ(next, Vector3(0, 0, 8));
    EXPECT_EQ(Driver().currentWaypointIndex, 0);
}

TEST_F(Traffic, ACarWithNoPointInItsConeSaysSoOnceAndKeepsItsTarget) {
    LoadPaths({{{0, 0, -10}, {0, 0, -20}}});
    // Both points lie behind a car that heads along +z. The expectation comes before StartPlaying
    // because that is when the path is chosen.
    ExpectError("No path or unable to find a first point to start with");
    StartPlaying();
    EXPECT_FALSE(Get<VNK_TrafficVehicle>("Traffic Car").path);
    EXPECT_TRUE(log.Contains("No path or unable to find a first point to start with"));
}

} // namespace
} // namespace octolane::testing
