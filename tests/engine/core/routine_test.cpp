/*
 * Runs coroutines on a host component and checks when each part of their body executes.
 * StartRoutine runs the body at once as far as its first wait, and Step then advances the frames
 * that resume it. The routines append to a vector they reach by pointer, so the tests read both
 * order and timing from its entries. Stopping a routine, an exception inside it and deactivating
 * its host are checked as ways for it to end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Host : public Component {};
REFLECT(Host, Component) {}

class Routines : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &SceneObject::Create("host").AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<int> marks;
};

Routine EndsAtOnce(std::vector<int>* marks) {
    // The co_return below is what makes this a coroutine although it has no wait.
    marks->push_back(2);
    co_return;
}

Routine Outer(std::vector<int>* marks) {
    marks->push_back(1);
    co_await EndsAtOnce(marks);
    marks->push_back(3);
    co_await NextFrame();
    // The last mark is the frame number on resuming, so the full record after one step is 1, 2, 3,
    // 1.
    marks->push_back(static_cast<int>(Time::FrameCount()));
}

TEST_F(Routines, RunToTheFirstWaitAtOnceAndANestedRoutineThatEndsAtOnceCostsNoFrame) {
    RoutineHandle handle = host->StartRoutine(Outer(&marks));
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 1})) << "the next frame is frame 1";
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitFrameInsideFrame(std::vector<int>* marks) {
    // This local outlives the suspension, so the difference below counts the frames waited: 0
    // would mean a resume within the same frame.
    uint64_t began = Time::FrameCount();
    co_await NextFrame();
    marks->push_back(static_cast<int>(Time::FrameCount() - began));
}

/// Starts a routine from its frame callback, as gameplay does.
class Starter : public Component {
public:
    std::vector<int>* marks = nullptr;
    void OnFrame() override {
        // The body runs to its wait inside this callback, with the rest of the frame still to
        // come.
        if (!started) StartRoutine(WaitFrameInsideFrame(marks));
        started = true;
    }
    bool started = false;
};
REFLECT(Starter, Component) {}

TEST_F(Routines, AWaitForTheNextFrameNeverEndsInTheFrameInWhichItBegan) {
    Starter& starter = SceneObject::Create("starter").AddComponent<Starter>();
    starter.marks = &marks;
    // Three frames leave time for a wrong or repeated resume to show.
    Step(3);
    EXPECT_EQ(marks, (std::vector<int>{1}));
}

Routine Timed(std::vector<int>* marks, double seconds, bool real) {
    if (real)
        co_await RealSeconds(seconds);
    else
        co_await Seconds(seconds);
    marks->push_back(real ? 1 : 0);
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroAndRealWaitsGoOn) {
    host->StartRoutine(Timed(&marks, 0.5, false));
    host->StartRoutine(Timed(&marks, 0.5, true));
    // Both waits have already begun, so the change of scale has to reach waits in progress.
    Time::SetScale(0);
    // Sixty frames are one second, twice the real wait.
    Step(60);
    EXPECT_EQ(marks, (std::vector<int>{1}));
    Time::SetScale(1);
    // Half a second is 30 frames, and one more allows for rounding.
    Step(31);
    EXPECT_EQ(marks, (std::vector<int>{1, 0}));
}

Routine Forever(std::vector<int>* marks) {
    for (;;) {
        // The mark comes before the wait, so starting the routine already adds one.
        marks->push_back(0);
        co_await NextPhysicsStep();
    }
}

Routine WaitFor(RoutineHandle other, std::vector<int>* marks) {
    co_await other;
    marks->push_back(9);
}

TEST_F(Routines, StoppingIsHarmlessTwiceAndAWaitOnARunningRoutineEndsWithIt) {
    RoutineHandle forever = host->StartRoutine(Forever(&marks));
    host->StartRoutine(WaitFor(forever, &marks));
    Step(6); // 0.1 s: five steps of 0.02 s
    // One mark from the start and five from the physics steps make six.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 0), 6);
    forever.Stop();
    forever.Stop();
    Step();
    EXPECT_EQ(marks.back(), 9);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

Routine TwoFrames(int /*by value, as a routine takes its parameters*/) {
    co_await NextFrame();
    co_await NextFrame();
}

/// Starts a short routine every frame, as the effects of a game do.
class Restarter : public Component {
public:
    void OnFrame() override { StartRoutine(TwoFrames(static_cast<int>(Time::FrameCount()))); }
};
REFLECT(Restarter, Component) {}

TEST_F(Routines, RoutinesStartedAgainAndAgainAllocateNothingOnceWarm) {
    SceneObject::Create("restarter").AddComponent<Restarter>();
    // These frames pay for the first allocations, and counting starts after them.
    Step(10);
    testing::CountedAllocations counted;
    Step(120);
    EXPECT_EQ(counted.Count(), 0);
}

Routine Throws() {
    // Waiting first makes the exception leave from a resume during Step, not from StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnExceptionInARoutineIsLoggedWithItsHostAndStopsOnlyThatRoutine) {
    ExpectError("boom");
    host->StartRoutine(Throws());
    RoutineHandle other = host->StartRoutine(Forever(&marks));
    Step(2);
    EXPECT_TRUE(log.Contains("host (Host)"));
    EXPECT_TRUE(other.IsRunning());
    host->Object().SetActive(false);
    EXPECT_FALSE(other.IsRunning()) << "the host still knows of the routine that is left after one has ended";
}

} // namespace
} // namespace engine
