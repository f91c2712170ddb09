/*
 * Checks that once tweens are running, updating them takes no memory from the heap. It sets up
 * long, endless, chained and parallel tweens, runs one pass to take them in, and then counts
 * allocations over many more.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_engine.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::CountedAllocations;

class TweenAllocations : public testing::EngineTest {};

TEST_F(TweenAllocations, RunningTweensChainsAndFlowsAllocateNothingPerUpdate) {
    SceneObject& target = SceneObject::Create("Target");
    float value = 0;
    for (int i = 0; i < 50; ++i) {
        // Lasts 100 seconds, so it is still running when the counted frames end.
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
    // Ten seconds of updates. The flow is 2.5 seconds long, the length of its chain, so it turns
    // round several times and crosses the chain's boundaries both ways.
    for (int frame = 0; frame < 600; ++frame)
        TweenEngine::RunPass(TweenUpdateType::Update, 1.0 / 60);
    EXPECT_EQ(counted.Count(), 0);
}

} // namespace
} // namespace engine
