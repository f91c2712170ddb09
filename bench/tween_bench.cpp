#include <benchmark/benchmark.h>

#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_engine.h"

namespace engine {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// One run of the engine for the length of a benchmark.
struct TweenBenchRun {
    TweenBenchRun() { Run::Begin(); }
    ~TweenBenchRun() {
        World::Teardown();
        Run::Begin();
    }
};

/// One update pass over that many running position tweens with an elastic ease, each on an object of its own.
void RunningTweens(benchmark::State& state) {
    TweenBenchRun run;
    for (int64_t i = 0; i < state.range(0); ++i)
        TweenEngine::To(SceneObject::Create("Tweened"), 1e6f,
                        TweenConfig().Position({1, 2, 3}).SetEase(EaseType::ElasticOut).SetLoops(-1));
    TweenEngine::RunPass(TweenUpdateType::Update, FrameSeconds);
    for (auto _ : state)
        TweenEngine::RunPass(TweenUpdateType::Update, FrameSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RunningTweens)->Arg(100)->Arg(1000)->Arg(10000);

/// Making a tween and letting it finish, so that records come back from the pool.
void ShortTweens(benchmark::State& state) {
    TweenBenchRun run;
    SceneObject& target = SceneObject::Create("Tweened");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            TweenEngine::To(target, 0.0f, TweenConfig().Scale(2.0f));
        TweenEngine::RunPass(TweenUpdateType::Update, FrameSeconds);
        TweenEngine::RunPass(TweenUpdateType::Update, FrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(ShortTweens);

} // namespace
} // namespace engine
