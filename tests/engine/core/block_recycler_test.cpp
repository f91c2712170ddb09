#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/core/block_recycler.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

TEST(BlockRecycler, AfterARestockTheFirstBlocksOfEverySizeKeptCostTheHeapNothing) {
    constexpr std::array<size_t, 10> Sizes = {1, 16, 17, 120, 129, 280, 513, 1000, 1900, 2048};
    constexpr size_t EachAtOnce = 4;
    BlockRecycler::Restock();
    std::array<std::array<void*, EachAtOnce>, Sizes.size()> taken{};
    testing::CountedAllocations counted;
    for (size_t size = 0; size < Sizes.size(); ++size)
        for (void*& block : taken[size])
            block = BlockRecycler::Allocate(Sizes[size]);
    for (size_t size = 0; size < Sizes.size(); ++size)
        for (void* block : taken[size])
            BlockRecycler::Release(block, Sizes[size]);
    BlockRecycler::Restock();
    EXPECT_EQ(counted.Count(), 0) << "and a restock of shelves that are full makes nothing";

    void* large = BlockRecycler::Allocate(2049);
    BlockRecycler::Release(large, 2049);
    EXPECT_EQ(counted.Count(), 1) << "a block larger than those kept comes from the heap";
}

// A level that holds many objects of a size makes many more of them in play than a few: a train of many wagons
// starts a routine for each as one more joins.
TEST(BlockRecycler, ARestockLeavesRoomInProportionToTheBlocksOfAClassInUse) {
    constexpr size_t Size = 700;
    constexpr size_t InUse = 1600;
    constexpr size_t MadeInPlay = 150;
    std::vector<void*> held(InUse + MadeInPlay);
    for (size_t i = 0; i < InUse; ++i)
        held[i] = BlockRecycler::Allocate(Size);
    BlockRecycler::Restock();
    {
        testing::CountedAllocations counted;
        for (size_t i = InUse; i < held.size(); ++i)
            held[i] = BlockRecycler::Allocate(Size);
        EXPECT_EQ(counted.Count(), 0);
    }
    for (void* block : held)
        BlockRecycler::Release(block, Size);
}

// A thread that saves or logs for a while and ends leaves what it made or took back to the threads that go on.
TEST(BlockRecycler, BlocksLeftOnTheShelvesOfAnEndedThreadGoToTheNextRestock) {
    constexpr size_t Size = 1900;
    constexpr size_t Made = 100; ///< More than a restock leaves waiting by itself.
    std::thread([] {
        std::vector<void*> made(Made);
        for (void*& block : made)
            block = BlockRecycler::Allocate(Size);
        for (void* block : made)
            BlockRecycler::Release(block, Size);
    }).join();
    BlockRecycler::Restock();
    std::vector<void*> taken(Made);
    testing::CountedAllocations counted;
    for (void*& block : taken)
        block = BlockRecycler::Allocate(Size);
    EXPECT_EQ(counted.Count(), 0);
    for (void* block : taken)
        BlockRecycler::Release(block, Size);
}

TEST(BlockRecycler, SizesOfOneClassShareTheirBlocksAndOthersDoNot) {
    struct Case {
        size_t released;
        size_t asked;
        bool shares;
    };
    constexpr std::array<Case, 6> Cases = {{
        {24, 32, true},
        {32, 33, false},
        {129, 160, true},
        {160, 161, false},
        {1793, 2048, true},
        {1536, 1537, false},
    }};
    for (const Case& c : Cases) {
        void* released = BlockRecycler::Allocate(c.released);
        BlockRecycler::Release(released, c.released);
        void* asked = BlockRecycler::Allocate(c.asked);
        EXPECT_EQ(asked == released, c.shares) << c.released << " then " << c.asked << " bytes";
        BlockRecycler::Release(asked, c.asked);
    }
}

} // namespace
} // namespace engine
