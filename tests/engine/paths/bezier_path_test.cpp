/*
 * Checks a Bezier path through its sampled form: points go in on a component, and the lengths,
 * positions, directions and closest places read back are compared with a line and a circle worked
 * out by hand. A fixture helper puts each path on a new object, and the tests read the samples
 * through Path(). The last test moves the object and its points to see the samples follow, then
 * records in what order listeners hear an update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/paths/bezier_path.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float CircleHandle = 0.5522847f; ///< Bezier handle length of a quarter circle of radius 1.

/// Four segments that make a closed near-circle of the radius around the origin in the xz plane.
std::vector<Vector3> CirclePoints(float radius) {
    std::vector<Vector3> points;
    // Each turn adds an anchor and the two handles that follow it. The quarter's end anchor is
    // left to the next turn, and after the last one the closed path comes back to the first point.
    // For radius 2 the first turn gives (2, 0, 0), (2, 0, 1.105) and (1.105, 0, 2).
    for (int quarter = 0; quarter < 4; ++quarter) {
        float angle = quarter * Pi / 2;
        Vector3 anchor(std::cos(angle), 0, std::sin(angle));
        Vector3 tangent(-std::sin(angle), 0, std::cos(angle));
        Vector3 next(std::cos(angle + Pi / 2), 0, std::sin(angle + Pi / 2));
        Vector3 nextTangent(-std::sin(angle + Pi / 2), 0, std::cos(angle + Pi / 2));
        points.push_back(anchor * radius);
        points.push_back((anchor + tangent * CircleHandle) * radius);
        points.push_back((next - nextTangent * CircleHandle) * radius);
    }
    return points;
}

/// Notes what it hears: nullptr for the path's own event, the path for the static one.
class PathListener : public Component {
public:
    void OwnPathUpdated() { heard.push_back(nullptr); }
    void AnyPathUpdated(BezierPath& path) { heard.push_back(&path); }

    std::vector<BezierPath*> heard;
};
REFLECT(PathListener, Component) {}

class BezierPaths : public testing::EngineTest {
protected:
    BezierPath& MakePath(std::vector<Vector3> points, bool closed) {
        BezierPath& path = SceneObject::Create("Path").AddComponent<BezierPath>();
        path.SetPoints(std::move(points));
        path.SetIsClosed(closed);
        return path;
    }
};

TEST_F(BezierPaths, AStraightPathSamplesToTheLineItDraws) {
    // Controls a third of the way along make the parameter uniform too.
    BezierPath& bezier = MakePath({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, false);
    bezier.GetTransform().SetPosition({0, 1, 0});
    const VertexPath& path = bezier.Path();
    EXPECT_NEAR(path.Length(), 6.0f, 1e-4f);
    EXPECT_EQ(path.FirstPoint(), Vector3(0, 1, 0));
    EXPECT_EQ(path.StartToEnd(), Vector3(6, 0, 0));
    EXPECT_EQ(path.PointAtDistance(1.5f), Vector3(1.5f, 1, 0));
    EXPECT_EQ(path.PointAtTime(0.5f), Vector3(3, 1, 0));
    EXPECT_EQ(path.DirectionAtTime(0.3f), Vector3(1, 0, 0));

    struct End {
        EndOfPathInstruction mode;
        float time;
        float x;
    };
    // The line is 6 long, so time 1.25 loops to 0.25 and x = 1.5, reverses to 0.75 and x = 4.5, or
    // stops at the end; a negative time stops at the start.
    for (End end : {End{EndOfPathInstruction::Loop, 1.25f, 1.5f}, End{EndOfPathInstruction::Reverse, 1.25f, 4.5f},
                    End{EndOfPathInstruction::Stop, 1.25f, 6.0f}, End{EndOfPathInstruction::Stop, -1.0f, 0.0f}})
        EXPECT_NEAR(path.PointAtTime(end.time, end.mode).x, end.x, 1e-4f) << static_cast<int>(end.mode);

    // The distance is measured along the path from its start, not from the query point, which lies
    // 5 away: 2 of 6 units gives the time of 1/3.
    PathPlace closest = path.ClosestPlace({2, 5, 3});
    EXPECT_EQ(closest.point, Vector3(2, 1, 0));
    EXPECT_NEAR(closest.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(closest.time, 1.0f / 3.0f, 1e-5f);
}

TEST_F(BezierPaths, AClosedCircleIsEvenlySampledAndJoinsItsEnds) {
    BezierPath& bezier = MakePath(CirclePoints(2), true);
    const VertexPath& path = bezier.Path();
    EXPECT_EQ(bezier.SegmentCount(), 4);
    EXPECT_NEAR(path.Length(), 2 * Pi * 2, 0.01f);
    EXPECT_EQ(path.StartToEnd(), Vector3::Zero());
    for (float time = 0; time < 1; time += 0.05f) {
        Vector3 point = path.PointAtTime(time);
        EXPECT_NEAR(point.Magnitude(), 2.0f, 2e-3f) << time;
        // Even spacing: time runs with the angle, a quarter turn per quarter.
        float angle = std::atan2(point.z, point.x);
        float expected = time * 2 * Pi;
        // atan2 turns negative after half a turn while the expected angle keeps growing: at time
        // 0.75 it is -pi/2 against 3pi/2, and the remainder takes out the full turn between them.
        EXPECT_NEAR(std::remainder(angle - expected, 2 * Pi), 0.0f, 0.01f) << time;
        // The direction is the tangent of the circle.
        EXPECT_NEAR(Vector3::Dot(path.DirectionAtTime(time), point.Normalized()), 0.0f, 0.01f) << time;
    }
    // Neither the height of 3 nor the reach of 10 matters: the closest point is (0, 0, 2), a
    // quarter turn along.
    EXPECT_NEAR(path.ClosestPlace({0, 3, 10}).time, 0.25f, 1e-3f);
}

TEST_F(BezierPaths, MovingTheObjectOrThePointsResamplesAndTheTriggerTellsOwnThenStaticListeners) {
    BezierPath& bezier = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    // Reading the path before the changes means it has been sampled once already, so the later
    // reads pass only if those samples are replaced.
    EXPECT_EQ(bezier.Path().FirstPoint(), Vector3::Zero());
    bezier.GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(bezier.Path().FirstPoint(), Vector3(0, 0, 5));
    bezier.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(bezier.Path().Length(), 4.0f, 1e-3f);

    PathListener& listener = bezier.Object().AddComponent<PathListener>();
    bezier.PathUpdated.Add(&listener, &PathListener::OwnPathUpdated);
    BezierPath::AnyPathUpdated().Add(&listener, &PathListener::AnyPathUpdated);
    bezier.TriggerPathUpdate();
    EXPECT_EQ(listener.heard, (std::vector<BezierPath*>{nullptr, &bezier}));
}

} // namespace
} // namespace engine
