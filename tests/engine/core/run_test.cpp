#include <gtest/gtest.h>

#include <array>

#include "engine/core/block_recycler.h"
#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

RunLocal<Event<int>> announced;
void Note(int) {}

TEST(Runs, TwoRunsInOneProcessShareNothing) {
    Run::Begin();
    SceneObject::Create("from the first run");
    announced->Add(&Note);
    float first = Random::Value();
    size_t objects = ObjectTable::LiveCount();
    EXPECT_GT(objects, 0u);
    World::Teardown();

    Run::Begin();
    EXPECT_EQ(ObjectTable::LiveCount(), 0u);
    EXPECT_TRUE(announced->Empty());
    EXPECT_EQ(Random::Value(), first) << "the random source starts again";
    EXPECT_EQ(World::ActiveScene()->RootObjects().size(), 0u);
    World::Teardown();
    Run::Begin();
}

/// Of a size that little else has, so that the block it leaves is still the first of its kind when it is made again.
struct Tally {
    int count = 0;
    std::array<char, 1400> notes{};
};
RunLocal<Tally> tally;

TEST(Runs, AValueMadeAgainInALaterRunTakesTheBlockOfTheOneGone) {
    Run::Begin();
    const Tally* first = &*tally;
    tally->count = 3;
    Run::Begin();
    EXPECT_EQ(tally->count, 0) << "made afresh";
    EXPECT_EQ(&*tally, first) << "in the recycled block of the one before";
    Run::Begin();
}

/// More values than the rest of the program has, so that a run that makes them all goes past what any run before it
/// made.
std::array<RunLocal<int>, 256> many;

TEST(Runs, AValueFirstMadeInPlayCostsNoAllocation) {
    // Waiting blocks for the values themselves, so that only the run's own list of them could reach the heap.
    std::vector<void*> blocks(many.size());
    for (void*& block : blocks)
        block = BlockRecycler::Allocate(sizeof(int));
    for (void* block : blocks)
        BlockRecycler::Release(block, sizeof(int));
    Run::Begin();
    testing::CountedAllocations allocations;
    for (RunLocal<int>& value : many)
        *value = 1;
    EXPECT_EQ(allocations.Count(), 0);
    Run::Begin();
}

} // namespace
} // namespace engine
