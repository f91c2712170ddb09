/*
 * Checks splines built from lists of points and the followers that travel along them over time. A
 * path turns its points into a spline, and a follower turns elapsed time into an eased share of
 * its duration and places its object there. At the end of a pass the follower stops, loops, turns
 * back or moves on to the next path. The timed cases step at 60 frames a second, where one pass
 * takes 60 frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tracks/paths/point_path.h"
#include "tracks/paths/point_path_follower.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::TweenLoopType;
using engine::Vector3;

class PointPaths : public engine::testing::EngineTest {
protected:
    // Closing and control points change which spline is made, so a test that needs control points
    // sets them before it asks for Spline.
    static PointPath& MakePath(std::vector<Vector3> points, bool closed) {
        auto& path = SceneObject::Create("path").AddComponent<PointPath>();
        path.Points = std::move(points);
        path.ClosePath = closed;
        return path;
    }
    /// A follower made inactive, so that a test sets it up before it starts.
    static PointPathFollower& MakeFollower(PointPath& path) {
        SceneObject& object = SceneObject::Create("follower");
        auto& follower = object.AddComponent<PointPathFollower>();
        follower.path = &path;
        return follower;
    }
    // The paths followed here run from x 0 to x 10, so x is ten times the eased share of the pass.
    static float X(const PointPathFollower& follower) { return follower.GetTransform().Position().x; }
};

TEST_F(PointPaths, TheNumberOfPointsChoosesTheCurve) {
    EXPECT_EQ(MakePath({{0, 0, 0}, {4, 0, 0}}, false).Spline().splineType, engine::SplineType::StraightLine);
    PointPath& bezier = MakePath({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, false);
    // Three points alone give a Catmull-Rom curve through each of them; with this set, the middle
    // one only pulls the curve.
    bezier.UseControlPoints = true;
    PathSpline& curve = bezier.Spline();
    EXPECT_EQ(curve.splineType, engine::SplineType::QuadraticBezier);
    EXPECT_EQ(curve.getPoint(0), Vector3(0, 0, 0));
    // A quarter of each end and half of the control point: (0.5 * 2 + 0.25 * 4, 0.5 * 4) = (2, 2).
    EXPECT_EQ(curve.getPoint(0.5f), Vector3(2, 2, 0));
    EXPECT_EQ(curve.getPoint(1), Vector3(4, 0, 0));
    EXPECT_EQ(MakePath({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, false).Spline().splineType, engine::SplineType::CatmullRom);
}

TEST_F(PointPaths, AClosedSplineWrapsTimeOnceAndAnOpenOneClampsIt) {
    PathSpline& closed = MakePath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true).Spline();
    // One whole turn is taken off: 1.25 becomes 0.25.
    EXPECT_EQ(closed.getPointOnPath(1.25f), closed.getPointOnPath(0.25f));
    PathSpline& open = MakePath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, false).Spline();
    // An open path has no way back to its start, so times past 1 stay on the last point.
    EXPECT_EQ(open.getPointOnPath(1.25f), open.getPointOnPath(1));
    EXPECT_EQ(open.getPointOnPath(1), Vector3(0, 0, 4));
    EXPECT_EQ(open.getLastNode(), Vector3(0, 0, 4));
}

TEST_F(PointPaths, LocalPointsFollowTheirObject) {
    PointPath& path = MakePath({{0, 0, 0}, {4, 0, 0}}, false);
    // The points are local to the path's object. Moving it shifts the curve but leaves the length
    // at 4.
    path.GetTransform().SetPosition({0, 10, 0});
    EXPECT_EQ(path.Spline().getPointOnPath(0.5f), Vector3(2, 10, 0));
    EXPECT_FLOAT_EQ(path.Spline().Length(), 4);
}

TEST_F(PointPaths, APositiveLoopCountCountsThePassesAndStopsAtTheEnd) {
    PointPath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    for (int loopCount : {0, 1, 3}) {
        PointPathFollower& follower = MakeFollower(path);
        follower.loopCount = loopCount;
        // Counts 0 and 1 both mean a single pass.
        const int passes = std::max(loopCount, 1);
        // Three frames short of the end, 57 for one pass and 177 for three, so the follower must
        // still be moving. The ten frames after that carry it past the end, where the time is held
        // at the duration.
        Step(60 * passes - 3, 60);
        EXPECT_TRUE(follower.isPlaying) << loopCount;
        Step(10, 60);
        EXPECT_FALSE(follower.isPlaying) << loopCount;
        EXPECT_FLOAT_EQ(follower.elapsedTime, follower.duration);
        EXPECT_FLOAT_EQ(X(follower), 10) << loopCount;
        // Stops the finished follower from being updated during the next round of the loop.
        follower.Object().SetActive(false);
    }
}

TEST_F(PointPaths, APingPongThatStopsStaysAtTheEndOfItsPass) {
    PointPath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPathFollower& follower = MakeFollower(path);
    follower.loopType = TweenLoopType::PingPong;
    // A count of 0 ends after the way out, so the 70 frames include no way back.
    follower.loopCount = 0;
    Step(70, 60);
    EXPECT_FALSE(follower.isPlaying);
    EXPECT_FLOAT_EQ(X(follower), 10);
}

TEST_F(PointPaths, AnEndlessPingPongGoesBackAndForth) {
    PointPath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPathFollower& follower = MakeFollower(path);
    follower.loopType = TweenLoopType::PingPong;
    // The loop count keeps its default here, which repeats without end.
    Step(1, 60);
    Step(89, 60); // 1.5 s: halfway back
    // A frame covers 10 / 60, about 0.17 units, so the tolerance allows for roughly one frame.
    EXPECT_NEAR(X(follower), 5, 0.2f);
    Step(60, 60); // 2.5 s: halfway out again
    EXPECT_NEAR(X(follower), 5, 0.2f);
    EXPECT_FALSE(follower.isPlayingBackward);
    EXPECT_TRUE(follower.isPlaying);
}

TEST_F(PointPaths, TheNextPathTakesTheOvershoot) {
    PointPath& first = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPath& second = MakePath({{0, 5, 0}, {10, 5, 0}}, false);
    first.nextPath = &second;
    PointPathFollower& follower = MakeFollower(first);
    // The handler is a plain function pointer and cannot capture, so the count lives in a static.
    // It is set to zero on its own line because a static keeps its value if the test runs again in
    // the same process.
    static int changes;
    changes = 0;
    follower.OnPathChanged.Add(+[](PointPath*, PointPath*) { ++changes; });
    Step(1, 60);
    // The pass lasts one second. The 0.25 left over is spent on the second path, which gives x 2.5
    // at y 5.
    follower.SetElapsedTime(1.25f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(follower.path.Get(), &second);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(2.5f, 5, 0));
}

TEST_F(PointPaths, ATimePastTheEndGoesOnIntoTheNextPath) {
    PointPath& first = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPath& second = MakePath({{0, 5, 0}, {10, 5, 0}}, false);
    first.nextPath = &second;
    float time = 0.75f;
    PointPath* path = &first;
    // Time and path are both passed by reference, and a time below 1 leaves them alone.
    PointPath::AdjustTimeAndPath(time, path);
    EXPECT_EQ(path, &first);
    EXPECT_FLOAT_EQ(time, 0.75f);
    time = 1.25f;
    PointPath::AdjustTimeAndPath(time, path);
    EXPECT_EQ(path, &second);
    EXPECT_FLOAT_EQ(time, 0.25f);
    // Exactly 1 already counts as past the end, so the path becomes null and no time remains. A
    // caller must be ready for the null.
    time = 1;
    PointPath::AdjustTimeAndPath(time, path);
    EXPECT_EQ(path, nullptr) << "the last path has no next one";
    EXPECT_FLOAT_EQ(time, 0);
}

TEST_F(PointPaths, AFollowerResetOnAnotherPathFollowsIt) {
    PointPath& first = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPath& second = MakePath({{0, 5, 0}, {10, 5, 0}}, false);
    PointPathFollower& follower = MakeFollower(first);
    // A paused follower still starts in the Step, but its time then changes only through
    // SetElapsedTime.
    follower.isPlaying = false;
    Step();
    follower.ResetWithPath(&second);
    EXPECT_EQ(follower.path.Get(), &second);
    follower.SetElapsedTime(0.5f);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(5, 5, 0));
}

TEST_F(PointPaths, ThePassIsEased) {
    PointPath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPathFollower& follower = MakeFollower(path);
    // The ease acts on the share of the pass: 0.5 squared is 0.25, which is 2.5 of the 10 units.
    follower.ease = EaseType::QuadIn;
    follower.isPlaying = false;
    Step();
    follower.SetElapsedTime(0.5f);
    EXPECT_FLOAT_EQ(X(follower), 2.5f);
}

TEST_F(PointPaths, ADelayHoldsTheFollowerAtTheStart) {
    PointPath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    PointPathFollower& follower = MakeFollower(path);
    // Half a second is 30 frames. After 29 the follower still waits; after 35 it has moved for
    // about 5 frames, 0.83 units.
    follower.delay = 0.5f;
    Step(29, 60);
    EXPECT_FLOAT_EQ(X(follower), 0);
    Step(6, 60);
    EXPECT_GT(X(follower), 0);
    EXPECT_LT(X(follower), 1);
}

} // namespace
} // namespace octolane
