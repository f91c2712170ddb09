/*
 * Drives timer, curve and delayed-action routines frame by frame and checks what their callbacks
 * report and when they stop. A Host component owns the routines, and Step advances the engine at
 * 60 frames a second, or at the rate given as its second argument. A routine runs up to its first
 * wait inside StartRoutine, so first reports are checked before any Step. Callbacks write into the
 * fixture or into locals of the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/routines/behaviour_extensions.h"
#include "app/routines/coroutine_util.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

struct Host : engine::Component {};
REFLECT(Host, engine::Component) {}

class RoutineHelpers : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &engine::SceneObject::Create("host").AddComponent<Host>();
    }

    Host* host = nullptr;
    std::vector<float> elapsed;

    // The returned callback captures the fixture and appends one entry per report, so the length
    // of elapsed is also the number of calls.
    std::function<void(CoroutineTimer&)> Record() {
        return [this](CoroutineTimer& timer) { elapsed.push_back(timer.Elapsed()); };
    }
};

TEST_F(RoutineHelpers, TimersReportFromTheirMakingAndEndExactlyOnTheirDuration) {
    // A duration of 0 ends without a single report, whereas a negative one reports 0 once, before
    // StartRoutine returns.
    host->StartRoutine(CoroutineTimer::Start(0, Record()));
    EXPECT_TRUE(elapsed.empty());
    host->StartRoutine(CoroutineTimer::Start(-1, Record()));
    EXPECT_EQ(elapsed, std::vector<float>{0});

    elapsed.clear();
    // The timer counts from here, not from StartRoutine: after 18 idle frames its first report is
    // already about 0.3, and the next, one frame on, is 0.3 + 1/60.
    engine::Routine made = CoroutineUtil::TimerCoroutine(1, Record());
    Step(18); // 0.3 s
    host->StartRoutine(std::move(made));
    Step();
    ASSERT_EQ(elapsed.size(), 2u);
    EXPECT_NEAR(elapsed[1], 0.3f + 1.0f / 60, 1e-5);
    // Three frames of 1/3 s take the elapsed time from about 0.317 to 0.65, 0.983 and then past 1,
    // where it is cut to the duration.
    Step(3, 3); // long frames overshoot the end, which is reported exactly
    EXPECT_EQ(elapsed.back(), 1.0f);
    size_t calls = elapsed.size();
    Step(5);
    EXPECT_EQ(elapsed.size(), calls);
}

TEST_F(RoutineHelpers, AFixedTimerStepsWithThePhysics) {
    std::vector<float> deltas;
    UpdateFrequency frequency = UpdateFrequency::Update;
    auto record = [&](CoroutineTimer& timer) {
        frequency = timer.GetUpdateFrequency();
        deltas.push_back(timer.DeltaTime());
    };
    host->StartRoutine(CoroutineTimer::Start(1, record, UpdateFrequency::FixedUpdate));
    Step(12); // 0.2 s: ten physics steps
    EXPECT_EQ(frequency, UpdateFrequency::FixedUpdate);
    ASSERT_GE(deltas.size(), 10u);
    // Index 0 is skipped, so the 0.02 s step is required from the second report on.
    for (size_t step = 1; step < deltas.size(); ++step)
        EXPECT_NEAR(deltas[step], 0.02f, 1e-5) << step;
}

TEST_F(RoutineHelpers, CurvesPlayOverTheSpanOfTheirKeys) {
    std::vector<float> values;
    auto record = [&values](float value) { values.push_back(value); };
    // Both keys lie at time 3, so the span is zero and the callback is never called.
    host->StartRoutine(CoroutineUtil::CurveCoroutine(engine::Curve::Linear(3, 1, 3, 5), record));
    EXPECT_TRUE(values.empty());
    host->StartRoutine(
        CoroutineUtil::CurveCoroutine(engine::Curve::Linear(0, 0, 2, 1), record, UpdateFrequency::Update, 2));
    EXPECT_EQ(values, std::vector<float>{0});
    // The keys span 2 s and the factor 2 stretches that to 4 s, or 240 frames. After 235 the value
    // is still below 0.5, and six more frames pass the end.
    Step(235); // 4 s played at half speed, less a few frames
    EXPECT_LT(values.back(), 0.5f);
    Step(6);
    size_t calls = values.size();
    EXPECT_NEAR(values.back(), 0.5f, 1e-6); // evaluated at the normalised time 1, not at the last key's time
    Step();
    EXPECT_EQ(values.size(), calls);
}

TEST_F(RoutineHelpers, DelayedActionsUseRealTimeAndStopWithTheirHandle) {
    int calls = 0;
    EXPECT_FALSE(BehaviourExtensions::WaitAndDo(*host, 0, [&] { ++calls; }).IsRunning());
    EXPECT_EQ(calls, 1);
    // With the time scale at 0 a wait on scaled time would never end, so the action below can fire
    // only if real time is counted.
    engine::Time::SetScale(0);
    BehaviourExtensions::WaitAndDo(*host, 0.5f, [&] { ++calls; });
    // Adds 100 so that a stopped action that ran anyway would stand out in the count.
    engine::RoutineHandle stopped = BehaviourExtensions::WaitNextFrameAndDo(*host, [&] { calls += 100; });
    BehaviourExtensions::StopCoroutine(*host, stopped);
    EXPECT_FALSE(stopped.IsRunning());
    // 29 frames are about 0.483 s, just short of the 0.5 s delay; two more make about 0.517 s.
    Step(29);
    EXPECT_EQ(calls, 1);
    Step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineHelpers, SwitchingTheHostsObjectOffStopsItsRoutines) {
    int calls = 0;
    BehaviourExtensions::WaitNextFrameAndDo(*host, [&] { ++calls; });
    // Switching the object off drops the waiting routine for good: switching it on again before
    // the next frame does not bring it back.
    BehaviourExtensions::SetInactive(*host);
    EXPECT_FALSE(host->Object().ActiveSelf());
    BehaviourExtensions::SetActive(*host);
    EXPECT_TRUE(host->Object().ActiveSelf());
    Step(2);
    EXPECT_EQ(calls, 0);
}

// Counts once when started and once per frame after that, so n frames give n + 1. It never ends by
// itself, and the int must outlive it.
engine::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineHelpers, StopAndStartReplacesTheStoredRoutine) {
    int first = 0, second = 0;
    engine::RoutineHandle handle;
    CoroutineExtensions::StopAndStartCoroutine(*host, handle, Forever(&first));
    // This copy still names the first routine after the next call overwrites handle.
    engine::RoutineHandle old = handle;
    CoroutineExtensions::StopAndStartCoroutine(*host, handle, Forever(&second));
    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(handle.IsRunning());
    Step(2);
    // The first routine was stopped at its first wait and keeps its count of 1; the second has 1
    // from its start and 2 from the frames.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
}

TEST_F(RoutineHelpers, ElapsedTestMovesTheStoredTimeOnlyWhenDue) {
    Step(24, 2); // 12 s at frames of half a second; 8 s are counted, as a frame counts for at most 1/3 s
    float now = static_cast<float>(engine::Time::Elapsed());
    // Exactly 2 s have passed, which counts as due because the comparison includes equality.
    // Success moves time up to now, so the same question straight afterwards sees 0 s and fails.
    float time = now - 2;
    EXPECT_TRUE(TimeUtil::IsTimeElapsedSinceIsGEqual(time, 2));
    EXPECT_EQ(time, now);
    EXPECT_FALSE(TimeUtil::IsTimeElapsedSinceIsGEqual(time, 2));
}

} // namespace
} // namespace octolane
