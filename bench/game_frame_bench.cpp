#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/scene/scene_loading.h"
#include "game_session.h"
#include "support/allocation_counter.h"
#include "support/busiest_levels.h"

namespace octolane::bench {
namespace {

using testing::BusiestLevel;
using testing::BusiestLevels;

constexpr int PictureFrame = 30; ///< The frame in play whose picture is kept, once the level has settled.

/// Where drawn frames leave a picture of each game, to compare before and after a change: the folder that
/// OCTOLANE_BENCH_PICTURES names, or none.
std::filesystem::path PictureFolder() {
    const char* folder = std::getenv("OCTOLANE_BENCH_PICTURES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

/// Plays the level with the plain driving policy and times each frame in play: one iteration is one frame. With
/// `drawn`, the frame is drawn at 540 x 960 by the context's renderer and finished before the clock stops.
void PlayFrames(benchmark::State& state, const BusiestLevel& level, bool drawn) {
    GameSession session(level.game, level.levelIndex,
                        drawn ? engine::WindowMode::Offscreen : engine::WindowMode::NoGraphics);
    if (!session.Ready()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    const uint64_t errorsBefore = engine::Log::ErrorCount();
    std::vector<double> milliseconds;
    int64_t allocations = 0;
    double drawCalls = 0;
    double triangles = 0;
    int restarts = 0;
    const std::filesystem::path pictures = drawn ? PictureFolder() : std::filesystem::path();
    int played = 0;
    for (auto _ : state) {
        if (session.State() != GameState::Playing) {
            session.KeepPlaying();
            ++restarts;
            if (!session.Ready()) {
                state.SkipWithError(session.Problem().c_str());
                return;
            }
        }
        session.Steer();
        if (!pictures.empty() && ++played == PictureFrame)
            engine::Screenshot::SaveNextFrame(pictures / (std::string(level.game) + ".png"));
        const auto start = std::chrono::steady_clock::now();
        {
            engine::testing::CountedAllocations counted;
            GameSession::Frame();
            if (drawn) engine::Graphics::Finish();
            allocations += counted.Count();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000);
        drawCalls += engine::Graphics::Stats().drawCalls;
        triangles += engine::Graphics::Stats().triangles;
    }
    const double frames = static_cast<double>(std::max<size_t>(1, milliseconds.size()));
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["restarts"] = restarts;
    state.counters["errors"] = static_cast<double>(engine::Log::ErrorCount() - errorsBefore);
    if (drawn) {
        state.counters["drawCalls"] = drawCalls / frames;
        state.counters["triangles"] = triangles / frames;
    }
}

/// Unloads the level in play and loads it again at once, timing the load and the frame that starts it: the work of
/// loading a level without the transitions that the level flow plays around it.
void LoadLevel(benchmark::State& state, const BusiestLevel& level) {
    GameSession session(level.game, level.levelIndex, engine::WindowMode::NoGraphics);
    if (!session.Ready()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    const std::string name = session.LevelName();
    for (auto _ : state) {
        std::shared_ptr<engine::SceneOperation> unload = engine::SceneLoading::UnloadAsync(name);
        while (unload && !unload->IsDone())
            GameSession::Frame();
        GameSession::Frame();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine::SceneLoading::LoadNow(name));
        GameSession::Frame();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
    state.SetLabel(name);
}

const bool Registered = [] {
    for (const BusiestLevel& level : BusiestLevels) {
        benchmark::RegisterBenchmark((std::string("GameFrame/") + level.game).c_str(),
                                     [level](benchmark::State& state) { PlayFrames(state, level, false); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3000);
        benchmark::RegisterBenchmark((std::string("GameFrameDrawn/") + level.game).c_str(),
                                     [level](benchmark::State& state) { PlayFrames(state, level, true); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(60);
        benchmark::RegisterBenchmark((std::string("LevelLoad/") + level.game).c_str(),
                                     [level](benchmark::State& state) { LoadLevel(state, level); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(10);
    }
    return true;
}();

} // namespace
} // namespace octolane::bench
