#include "engine/core/frame_loop.h"

#include <ctime>
#include <numeric>

#include "engine/core/routine.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, FrameStageCount> StageNames = {
    "begin", "physics", "input", "frame", "routines", "animation", "late", "cameras", "destruction", "draw", "end"};

struct LapState {
    bool kept = false;
    FrameLaps last;
};

// Read as every frame begins, so a plain value that the end of a run resets, rather than a run-local one: a run-local
// value joins the run's list of them, and one more of those moves the list's growth into some game's play.
LapState laps;

const bool LapsEndWithTheRun = [] {
    Run::AddEndHook([] { laps = LapState{}; });
    return true;
}();

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times the stages of one frame when laps are kept, and does nothing else otherwise.
class Stopwatch {
public:
    explicit Stopwatch(bool kept) : kept(kept) {
        if (kept) last = ThreadSeconds();
    }

    void Lap(FrameStage stage) {
        if (!kept) return;
        const double now = ThreadSeconds();
        frame.seconds[static_cast<size_t>(stage)] = now - last;
        last = now;
    }

    void CountPhysicsStep() { ++frame.physicsSteps; }

    /// Keeps the frame's laps as the last ones.
    void Finish() {
        if (kept) laps.last = frame;
    }

private:
    bool kept;
    double last = 0;
    FrameLaps frame;
};

} // namespace

double FrameLaps::Total() const { return std::accumulate(seconds.begin(), seconds.end(), 0.0); }

void FrameLoop::Step(double unscaledDelta) {
    Stopwatch watch(laps.kept);
    TimeControl::BeginFrame(unscaledDelta);
    InputFeed::BeginFrame();
    SceneLoading::Advance();
    World::BeginFrame();
    watch.Lap(FrameStage::Begin);
    for (int steps = TimeControl::DueSteps(); steps > 0; --steps) {
        TimeControl::BeginPhysicsStep();
        World::PhysicsStep();
        TimeControl::EndPhysicsStep();
        watch.CountPhysicsStep();
    }
    watch.Lap(FrameStage::Physics);
    World::RunStage(Stage::Input);
    watch.Lap(FrameStage::Input);
    World::FrameCallbacks();
    watch.Lap(FrameStage::Frame);
    RoutineScheduler::ResumeFrameWaits();
    watch.Lap(FrameStage::Routines);
    World::RunStage(Stage::Animation);
    watch.Lap(FrameStage::Animation);
    World::LateFrameCallbacks();
    watch.Lap(FrameStage::Late);
    World::RunStage(Stage::Cameras);
    watch.Lap(FrameStage::Cameras);
    World::EndFrame();
    watch.Lap(FrameStage::Destruction);
    World::RunStage(Stage::Draw);
    watch.Lap(FrameStage::Draw);
    RoutineScheduler::ResumeEndOfFrameWaits();
    World::EndFrame();
    SceneLoading::EndOfFrame();
    World::ReleaseGraveyard();
    watch.Lap(FrameStage::End);
    watch.Finish();
}

void FrameLoop::KeepLaps(bool keep) { laps.kept = keep; }
bool FrameLoop::LapsKept() { return laps.kept; }
const FrameLaps& FrameLoop::LastLaps() { return laps.last; }

std::string_view FrameLoop::StageName(FrameStage stage) { return StageNames.at(static_cast<size_t>(stage)); }

} // namespace engine
