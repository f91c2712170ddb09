#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/physics/physics_world.h"
#include "engine/tweening/tween_engine.h"
#include "game_session.h"
#include "support/allocation_counter.h"
#include "support/busiest_levels.h"

namespace octolane::bench {
namespace {

using testing::BusiestLevel;
using testing::BusiestLevels;

using engine::FrameLaps;
using engine::FrameLoop;
using engine::FrameStage;
using engine::FrameStageCount;

/// What one frame cost and did.
struct FrameRecord {
    double wallMicroseconds = 0;
    FrameLaps laps; ///< Processor time of each stage of the frame.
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

    double CpuMilliseconds() const { return laps.Total() * 1e3; }
};

FrameStage StageAt(size_t index) { return static_cast<FrameStage>(index); }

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
    for (size_t stage = 0; stage < FrameStageCount; ++stage) {
        const std::string_view name = FrameLoop::StageName(StageAt(stage));
        std::fprintf(file, ",%.*s_us", static_cast<int>(name.size()), name.data());
    }
    std::fprintf(file, ",steps,allocs,restarted,objects,bodies,awake,sim_objects,pairs,syncs,routines,tweens\n");
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRecord& f = frames[i];
        std::fprintf(file, "%zu,%.1f,%.1f", i, f.wallMicroseconds, f.laps.Total() * 1e6);
        for (double seconds : f.laps.seconds)
            std::fprintf(file, ",%.1f", seconds * 1e6);
        std::fprintf(file, ",%d,%lld,%d,%lld,%d,%d,%d,%d,%lld,%lld,%lld\n", f.laps.physicsSteps,
                     static_cast<long long>(f.allocations), f.restarted ? 1 : 0, static_cast<long long>(f.objects),
                     f.bodies, f.awakeBodies, f.simulationObjects, f.touchingPairs, static_cast<long long>(f.syncs),
                     static_cast<long long>(f.routines), static_cast<long long>(f.tweens));
    }
    std::fclose(file);
}

/// Puts in the counters what the frames at or above the 99th percentile spent, stage by stage, on average.
void CountSlowFrames(benchmark::State& state, const std::vector<FrameRecord>& frames, double p99) {
    double slowFrames = 0;
    std::array<double, FrameStageCount> slowStages{};
    for (const FrameRecord& f : frames) {
        if (f.CpuMilliseconds() < p99) continue;
        ++slowFrames;
        for (size_t stage = 0; stage < FrameStageCount; ++stage)
            slowStages[stage] += f.laps.seconds[stage] * 1e3;
    }
    for (size_t stage = 0; stage < FrameStageCount; ++stage)
        state.counters["slow_" + std::string(FrameLoop::StageName(StageAt(stage))) + "_ms"] =
            slowFrames > 0 ? slowStages[stage] / slowFrames : 0;
}

/// Plays the level as `GameFrame/<game>` does, and keeps for each frame the frame loop's laps and what it did:
/// the physics steps it took, the bodies awake, the pairs in contact, the objects, routines and tweens alive, and
/// whether the run was restarted before it. Its counters compare the slowest frames with the rest; the whole trace
/// goes to the file that OCTOLANE_FRAME_TRACE names.
void TraceFrames(benchmark::State& state, const BusiestLevel& level) {
    GameSession session(level.game, level.levelIndex, engine::WindowMode::NoGraphics);
    if (!session.Ready()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    FrameLoop::KeepLaps(true);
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
            GameSession::Frame();
            record.allocations = counted.Count();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        record.wallMicroseconds = elapsed.count() * 1e6;
        record.laps = FrameLoop::LastLaps();
        Count(record, syncsBefore);
    }
    FrameLoop::KeepLaps(false);
    std::vector<double> cpu;
    cpu.reserve(frames.size());
    for (const FrameRecord& f : frames)
        cpu.push_back(f.CpuMilliseconds());
    std::sort(cpu.begin(), cpu.end());
    const double p99 = ShareBelow(cpu, 0.99);
    state.counters["cpu_median_ms"] = ShareBelow(cpu, 0.5);
    state.counters["cpu_p99_ms"] = p99;
    CountSlowFrames(state, frames, p99);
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
