#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_engine.h"
#include "support/engine_test.h"

// Counts the allocations made on this thread while a CountedAllocations is alive. Replacing the global operator
// affects the whole test binary, so outside a counted scope it is plain malloc and free.
namespace {

thread_local bool counting = false;
thread_local int allocations = 0;

} // namespace

void* operator new(size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

class CountedAllocations {
public:
    CountedAllocations() {
        allocations = 0;
        counting = true;
    }
    ~CountedAllocations() { counting = false; }
    int Count() const { return allocations; }
};

class TweenAllocations : public testing::EngineTest {};

TEST_F(TweenAllocations, RunningTweensChainsAndFlowsAllocateNothingPerUpdate) {
    SceneObject& target = SceneObject::Create("Target");
    float value = 0;
    for (int i = 0; i < 50; ++i) {
        TweenEngine::To(target, 100.0f, TweenConfig().Position({1, 2, 3}).SetEase(EaseType::ElasticOut));
        TweenEngine::To(target, 0.5f,
                        TweenConfig()
                            .FloatFunc([&](float v) { value = v; }, [&] { return value; }, 1)
                            .SetLoops(-1, TweenLoopType::PingPong));
    }
    TweenChain chain;
    chain.Append(TweenEngine::To(target, 1.0f, TweenConfig().Scale(2.0f)))
        .AppendDelay(0.5f)
        .Append(TweenEngine::To(target, 1.0f, TweenConfig().Scale(1.0f)));
    TweenFlow flow;
    flow.Add(0, chain).Add(0.25f, TweenEngine::To(target, 2.0f, TweenConfig().LocalEulerAngles({0, 90, 0})));
    flow.SetLoops(-1, TweenLoopType::PingPong);
    TweenEngine::Register(flow);
    TweenEngine::RunPass(TweenUpdateType::Update, 1.0 / 60); // takes the new tweens into the list

    CountedAllocations counted;
    for (int frame = 0; frame < 600; ++frame)
        TweenEngine::RunPass(TweenUpdateType::Update, 1.0 / 60);
    EXPECT_EQ(counted.Count(), 0);
}

} // namespace
} // namespace engine
