#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr double BurnStepSeconds = 1e-3;  ///< Processor seconds that each stage burns beyond the one before it.
constexpr double StageWorkSeconds = 5e-4; ///< At most, the engine's own work in a stage of these near-empty frames.
constexpr double FramesPerSecond = 30;    ///< Long enough frames that each holds a physics step.

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double BurnSeconds(FrameStage stage) { return BurnStepSeconds * (static_cast<double>(stage) + 1); }

/// What reaches each stage of a frame: it notes the stages in the order in which they ran and, when told to, keeps
/// the processor busy for a time of each stage's own, so that a lap shows which stage's work it holds.
struct StageWork {
    std::vector<FrameStage> seen;
    bool burning = false;

    void Ran(FrameStage stage) {
        if (!seen.empty() && seen.back() == stage) return;
        seen.push_back(stage);
        if (!burning) return;
        const double until = ThreadSeconds() + BurnSeconds(stage);
        while (ThreadSeconds() < until) {
        }
    }
};

Routine EveryFrame(StageWork* work) {
    for (;;) {
        co_await NextFrame();
        work->Ran(FrameStage::Routines);
    }
}

Routine EveryEndOfFrame(StageWork* work) {
    for (;;) {
        co_await EndOfFrame();
        work->Ran(FrameStage::End);
    }
}

/// Reaches the stages that callbacks and routines run in, and destroys the doomed object of each frame.
class StageProbe : public Component {
public:
    void OnPhysicsStep() override { work->Ran(FrameStage::Physics); }
    void OnFrame() override {
        work->Ran(FrameStage::Frame);
        if (doomed) Destroy(*doomed);
        doomed = nullptr;
    }
    void OnLateFrame() override { work->Ran(FrameStage::Late); }

    StageWork* work = nullptr;
    SceneObject* doomed = nullptr;
};
REFLECT(StageProbe, Component) {}

/// Starts, and so reaches the first stage, in the frame after it was added.
class FreshStarter : public Component {
public:
    void OnStart() override { work->Ran(FrameStage::Begin); }
    StageWork* work = nullptr;
};
REFLECT(FreshStarter, Component) {}

class Doomed : public Component {
public:
    void OnDestroy() override { work->Ran(FrameStage::Destruction); }
    StageWork* work = nullptr;
};
REFLECT(Doomed, Component) {}

class FrameLoopLaps : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = &SceneObject::Create("probe").AddComponent<StageProbe>();
        probe->work = &work;
        probe->StartRoutine(EveryFrame(&work));
        probe->StartRoutine(EveryEndOfFrame(&work));
        StageWork* reached = &work;
        World::AddStageHook(Stage::Input, [reached] { reached->Ran(FrameStage::Input); });
        World::AddStageHook(Stage::Animation, [reached] { reached->Ran(FrameStage::Animation); });
        World::AddStageHook(Stage::Cameras, [reached] { reached->Ran(FrameStage::Cameras); });
        World::AddStageHook(Stage::Draw, [reached] { reached->Ran(FrameStage::Draw); });
    }

    /// Gives the next frame a component to start and an object to destroy.
    void PrepareFrame() {
        SceneObject::Create("starter").AddComponent<FreshStarter>().work = &work;
        SceneObject& doomed = SceneObject::Create("doomed");
        doomed.AddComponent<Doomed>().work = &work;
        probe->doomed = &doomed;
        work.seen.clear();
    }

    StageWork work;
    StageProbe* probe = nullptr;
};

TEST_F(FrameLoopLaps, NameEveryStageInTheOrderThatTheFrameRunsThemAndAddUpToTheFrame) {
    FrameLoop::KeepLaps(true);
    PrepareFrame();
    Step(2, FramesPerSecond); // what the first frames of a run make once
    PrepareFrame();
    work.burning = true;
    const double start = ThreadSeconds();
    Step(1, FramesPerSecond);
    const double frame = ThreadSeconds() - start;

    std::vector<FrameStage> inOrder(FrameStageCount);
    for (size_t i = 0; i < FrameStageCount; ++i)
        inOrder[i] = static_cast<FrameStage>(i);
    EXPECT_EQ(work.seen, inOrder) << "the stages as the frame ran them, against the order that the laps name";
    const FrameLaps& laps = FrameLoop::LastLaps();
    for (FrameStage stage : inOrder) {
        EXPECT_GE(laps[stage], BurnSeconds(stage)) << FrameLoop::StageName(stage);
        EXPECT_LT(laps[stage], BurnSeconds(stage) + StageWorkSeconds) << FrameLoop::StageName(stage);
    }
    EXPECT_GE(laps.physicsSteps, 1);
    EXPECT_LE(laps.Total(), frame);
    EXPECT_GT(laps.Total(), frame - StageWorkSeconds);
}

/// A world with nothing in it, whose frames allocate nothing once warm.
class FrameLoopLapsAlone : public testing::EngineTest {};

TEST_F(FrameLoopLapsAlone, AreOffUntilAskedForAllocateNothingAndEndWithTheRun) {
    Step(10);
    EXPECT_FALSE(FrameLoop::LapsKept());
    EXPECT_EQ(FrameLoop::LastLaps().Total(), 0);

    FrameLoop::KeepLaps(true);
    {
        testing::CountedAllocations counted;
        Step(120);
        EXPECT_EQ(counted.Count(), 0);
    }
    const double kept = FrameLoop::LastLaps().Total();
    EXPECT_GT(kept, 0);
    FrameLoop::KeepLaps(false);
    Step();
    EXPECT_EQ(FrameLoop::LastLaps().Total(), kept) << "a frame without laps leaves the last ones as they were";

    World::Teardown();
    Run::Begin();
    EXPECT_FALSE(FrameLoop::LapsKept());
    EXPECT_EQ(FrameLoop::LastLaps().Total(), 0);
}

} // namespace
} // namespace engine
