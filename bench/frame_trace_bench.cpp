#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_engine.h"
#include "game_session.h"
#include "support/allocation_counter.h"
#include "support/busiest_levels.h"

namespace octolane::bench {
namespace {

using testing::BusiestLevel;
using testing::BusiestLevels;

/// Microseconds of this thread's processor time: unlike the wall clock, it does not count the time that other
/// work on the machine takes the core away.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

/// The parts of a frame that are timed apart, in the order in which the frame meets them.
enum class Part { Begin, Physics, Callbacks, Routines, Animation, Late, Cameras, Destruction, Draw, End, Count };

constexpr const char* PartNames[] = {"begin", "physics", "callbacks", "routines", "animation",
                                     "late",  "cameras", "destroy",   "draw",     "end"};
constexpr int Parts = static_cast<int>(Part::Count);

/// What one frame cost and did.
struct FrameRecord {
    double wallMicroseconds = 0;
    double cpuMicroseconds = 0;
    double parts[Parts] = {};
    int steps = 0;
    int64_t allocations = 0;
    bool restarted = false; ///< The run ended before this frame and the level was loaded again.
    int64_t objects = 0;    ///< Live engine objects after the frame.
    int bodies = 0;
    int awakeBodies = 0;
    int simulationObjects = 0;
    int touchingPairs = 0;
    int64_t syncs = 0;    ///< Syncs of the simulation with the transforms during the frame.
    int64_t routines = 0; ///< Routines running after the frame.
    int64_t tweens = 0;   ///< Tweens alive after the frame.
};

/// Times the parts of one frame in the order that `FrameLoop::Step` takes them.
class TimedFrame {
public:
    explicit TimedFrame(FrameRecord& record) : record(record), last(ThreadMicroseconds()) {}

    void Run(double unscaledDelta) {
        engine::TimeControl::BeginFrame(unscaledDelta);
        engine::InputFeed::BeginFrame();
        engine::SceneLoading::Advance();
        engine::World::BeginFrame();
        Lap(Part::Begin);
        for (int steps = engine::TimeControl::DueSteps(); steps > 0; --steps) {
            engine::TimeControl::BeginPhysicsStep();
            engine::World::PhysicsStep();
            engine::TimeControl::EndPhysicsStep();
            ++record.steps;
        }
        Lap(Part::Physics);
        engine::World::RunStage(engine::Stage::Input);
        engine::World::FrameCallbacks();
        Lap(Part::Callbacks);
        engine::RoutineScheduler::ResumeFrameWaits();
        Lap(Part::Routines);
        engine::World::RunStage(engine::Stage::Animation);
        Lap(Part::Animation);
        engine::World::LateFrameCallbacks();
        Lap(Part::Late);
        engine::World::RunStage(engine::Stage::Cameras);
        Lap(Part::Cameras);
        engine::World::EndFrame();
        Lap(Part::Destruction);
        engine::World::RunStage(engine::Stage::Draw);
        Lap(Part::Draw);
        engine::RoutineScheduler::ResumeEndOfFrameWaits();
        engine::World::EndFrame();
        engine::SceneLoading::EndOfFrame();
        engine::World::ReleaseGraveyard();
        Lap(Part::End);
    }

private:
    void Lap(Part part) {
        const double now = ThreadMicroseconds();
        record.parts[static_cast<int>(part)] += now - last;
        last = now;
    }

    FrameRecord& record;
    double last;
};

void Count(FrameRecord& record, uint64_t syncsBefore) {
    record.objects = static_cast<int64_t>(engine::ObjectTable::LiveCount());
    record.bodies = engine::PhysicsWorld::BodyCount();
    record.awakeBodies = engine::PhysicsWorld::AwakeBodyCount();
    record.simulationObjects = engine::PhysicsWorld::SimulationObjectCount();
    record.touchingPairs = engine::PhysicsWorld::TouchingPairCount();
    record.syncs = static_cast<int64_t>(engine::PhysicsWorld::SyncCount() - syncsBefore);
    record.routines = static_cast<int64_t>(engine::RoutineScheduler::RunningCount());
    record.tweens = static_cast<int64_t>(engine::TweenEngine::LiveCount());
}

/// The value below which the given share of the sorted values lie.
double ShareBelow(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

/// Writes one line a frame, with a header, to the file that OCTOLANE_FRAME_TRACE names, if it names one.
void WriteTrace(const std::vector<FrameRecord>& frames) {
    const char* path = std::getenv("OCTOLANE_FRAME_TRACE");
    if (!path) return;
    FILE* file = std::fopen(path, "w");
    if (!file) return;
    std::fprintf(file, "frame,wall_us,cpu_us");
    for (const char* name : PartNames)
        std::fprintf(file, ",%s_us", name);
    std::fprintf(file, ",steps,allocs,restarted,objects,bodies,awake,sim_objects,pairs,syncs,routines,tweens\n");
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRecord& f = frames[i];
        std::fprintf(file, "%zu,%.1f,%.1f", i, f.wallMicroseconds, f.cpuMicroseconds);
        for (double part : f.parts)
            std::fprintf(file, ",%.1f", part);
        std::fprintf(file, ",%d,%lld,%d,%lld,%d,%d,%d,%d,%lld,%lld,%lld\n", f.steps,
                     static_cast<long long>(f.allocations), f.restarted ? 1 : 0, static_cast<long long>(f.objects),
                     f.bodies, f.awakeBodies, f.simulationObjects, f.touchingPairs, static_cast<long long>(f.syncs),
                     static_cast<long long>(f.routines), static_cast<long long>(f.tweens));
    }
    std::fclose(file);
}

/// Plays the level as `GameFrame/<game>` does, and keeps for each frame its time, part by part, and what it did:
/// the physics steps it took, the bodies awake, the pairs in contact, the objects, routines and tweens alive, and
/// whether the run was restarted before it. Its counters compare the slowest frames with the rest; the whole trace
/// goes to the file that OCTOLANE_FRAME_TRACE names.
void TraceFrames(benchmark::State& state, const BusiestLevel& level) {
    GameSession session(level.game, level.levelIndex, engine::WindowMode::NoGraphics);
    if (!session.Ready()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    std::vector<FrameRecord> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        FrameRecord& record = frames.emplace_back();
        if (session.State() != GameState::Playing) {
            session.KeepPlaying();
            record.restarted = true;
        }
        session.Steer();
        const uint64_t syncsBefore = engine::PhysicsWorld::SyncCount();
        const auto start = std::chrono::steady_clock::now();
        {
            engine::testing::CountedAllocations counted;
            TimedFrame(record).Run(1.0 / GameSession::FramesPerSecond);
            record.allocations = counted.Count();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        record.wallMicroseconds = elapsed.count() * 1e6;
        for (double part : record.parts)
            record.cpuMicroseconds += part;
        Count(record, syncsBefore);
    }
    std::vector<double> cpu;
    cpu.reserve(frames.size());
    for (const FrameRecord& f : frames)
        cpu.push_back(f.cpuMicroseconds * 1e-3);
    std::sort(cpu.begin(), cpu.end());
    const double p99 = ShareBelow(cpu, 0.99);
    state.counters["cpu_median_ms"] = ShareBelow(cpu, 0.5);
    state.counters["cpu_p99_ms"] = p99;
    // What the frames at or above the 99th percentile spent, part by part, on average.
    double slowFrames = 0;
    double slowParts[Parts] = {};
    for (const FrameRecord& f : frames) {
        if (f.cpuMicroseconds * 1e-3 < p99) continue;
        ++slowFrames;
        for (int p = 0; p < Parts; ++p)
            slowParts[p] += f.parts[p] * 1e-3;
    }
    for (int p = 0; p < Parts; ++p)
        state.counters[std::string("slow_") + PartNames[p] + "_ms"] = slowFrames > 0 ? slowParts[p] / slowFrames : 0;
    WriteTrace(frames);
}

const bool Registered = [] {
    for (const BusiestLevel& level : BusiestLevels)
        benchmark::RegisterBenchmark((std::string("FrameTrace/") + level.game).c_str(),
                                     [level](benchmark::State& state) { TraceFrames(state, level); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3000);
    return true;
}();

} // namespace
} // namespace octolane::bench
