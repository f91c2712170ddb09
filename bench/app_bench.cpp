/*
 * Measures the scene engine through a component that moves its transform on update: the frame cost
 * of ten thousand of them, the cost of creating that many, and the cost of copying and destroying
 * a small object tree. Every benchmark holds a BenchRun, which begins a run and tears the world
 * down when it goes out of scope. Objects declared after it, such as the template tree, are
 * therefore destroyed before that teardown.
 */
#include <benchmark/benchmark.h>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/frame_loop.h"
#include "engine/core/run.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace octolane {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// Moves its own transform a little every frame.
class Mover : public UpdateableBehaviour {
protected:
    void OnUpdate() override {
        engine::Transform& transform = Object().GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + step);
    }

private:
    engine::Vector3 step{0.01f, 0, 0.02f};
};
REFLECT(Mover, UpdateableBehaviour) {}

/// One run of the engine for the length of a benchmark.
struct BenchRun {
    BenchRun() { engine::Run::Begin(); }
    ~BenchRun() {
        engine::World::Teardown();
        engine::Run::Begin();
    }
};

void Movers10000(benchmark::State& state) {
    BenchRun run;
    for (int i = 0; i < 10000; ++i)
        engine::SceneObject::Create("mover").AddComponent<Mover>();
    // This step is neither timed nor counted, so whatever the first frame does only once stays out
    // of the per-frame figures.
    engine::FrameLoop::Step(FrameSeconds);
    engine::testing::CountedAllocations allocations;
    for (auto _ : state)
        engine::FrameLoop::Step(FrameSeconds);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(Movers10000)->Unit(benchmark::kMillisecond);

void Enable10000Updateables(benchmark::State& state) {
    for (auto _ : state) {
        // The run lives inside the loop, so the time of an iteration includes tearing down the ten
        // thousand objects as well as creating them.
        BenchRun run;
        for (int i = 0; i < 10000; ++i)
            engine::SceneObject::Create("mover").AddComponent<Mover>();
    }
}
BENCHMARK(Enable10000Updateables)->Unit(benchmark::kMillisecond);

void Spawn1000x10(benchmark::State& state) {
    BenchRun run;
    std::unique_ptr<engine::SceneObject> templateRoot = engine::SceneObject::CreateDormant("template");
    for (int i = 0; i < 9; ++i)
        templateRoot->AddDormantChild("part");
    engine::testing::CountedAllocations allocations;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine::SceneObject& copy = engine::Instantiate(*templateRoot);
            engine::DestroyImmediate(copy);
        }
        engine::World::ReleaseGraveyard();
    }
    // The root and its nine parts make ten objects a copy, so 20 iterations divide the count by 20
    // * 1000 * 10 = 200000.
    state.counters["allocations_per_object"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations() * 1000 * 10);
}
BENCHMARK(Spawn1000x10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace octolane
