#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/maths/math_util.h"
#include "foundation/scene/transform_search.h"
#include "support/allocation_counter.h"

namespace octolane {
namespace {

using engine::Vector3;

/// One run of the engine for the length of a benchmark.
struct BenchRun {
    BenchRun() { engine::Run::Begin(); }
    ~BenchRun() {
        engine::World::Teardown();
        engine::Run::Begin();
    }
};

// What ten thousand followers cost in one frame when each steps the distance law and the spring law once.
void MotionLaws10000(benchmark::State& state) {
    MotionUsingDistance distance(0.1f, 2, 8, 5, EaseType::QuadOut);
    MotionUsingSpring spring;
    engine::testing::CountedAllocations allocations;
    for (auto _ : state) {
        Vector3 position;
        float value = 0, velocity = 0;
        for (int i = 0; i < 10000; ++i) {
            position = MathUtil::MoveTowardsOverTimeUsingDistance(position, Vector3(10, 0, float(i)), 0.016f, distance);
            MathUtil::ComputeVelocityUsingSpring(10 - value, 0.016f, velocity, spring);
            value += velocity * 0.016f;
        }
        benchmark::DoNotOptimize(position);
        benchmark::DoNotOptimize(value);
    }
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(MotionLaws10000)->Unit(benchmark::kMicrosecond);

// The lookup that components make when they wake, through a level of twenty siblings at each of four depths.
void FindByPathFourLevels(benchmark::State& state) {
    BenchRun run;
    engine::Transform& root = engine::SceneObject::Create("Root").GetTransform();
    engine::Transform* parent = &root;
    for (int depth = 0; depth < 4; ++depth) {
        engine::Transform* next = nullptr;
        for (int i = 0; i < 20; ++i) {
            engine::Transform& child = engine::SceneObject::Create("Part " + std::to_string(i), parent).GetTransform();
            next = &child;
        }
        parent = next;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformExtensions::FindByPath(root, "Part 19.Part 19.Part 19.Part 19"));
}
BENCHMARK(FindByPathFourLevels)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace octolane
