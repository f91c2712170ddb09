/*
 * Checks a list that keeps up to two elements inside itself and moves to a heap block beyond that:
 * its order, the lifetime of its elements, moves, and the reuse of blocks given back. Shared
 * pointers serve as elements where ownership matters, since their use counts and targets show
 * whether an element was destroyed, duplicated or carried over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/inline_vector.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

std::vector<int> Values(const InlineVector<std::shared_ptr<int>, 2>& list) {
    std::vector<int> values;
    for (const auto& item : list)
        values.push_back(*item);
    return values;
}

TEST(InlineVector, KeepsItsOrderAsItOutgrowsItselfAndReleasesWhatItHeld) {
    auto counted = std::make_shared<int>(0);
    {
        InlineVector<std::shared_ptr<int>, 2> list;
        list.push_back(std::shared_ptr<int>(counted));
        for (int i = 1; i <= 5; ++i)
            list.emplace_back(std::make_shared<int>(i));
        EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // One owner is the local and one the list, so outgrowing the inside room left no extra
        // copy behind.
        EXPECT_EQ(counted.use_count(), 2);

        list.erase(list.begin());
        // The list is 1, 2, 3, 4, 5 after the first erase, so index 2 is the 3.
        list.erase(list.begin() + 2);
        EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 4, 5}));
        EXPECT_EQ(counted.use_count(), 1) << "an erased element is destroyed";
        list.push_back(std::shared_ptr<int>(counted));
        EXPECT_EQ(*list.back(), 0);
    }
    EXPECT_EQ(counted.use_count(), 1) << "the list destroys what it still holds";
}

TEST(InlineVector, AMoveTakesTheElementsFromInsideOrTheHeapBlockAndLeavesTheSourceEmpty) {
    // Two elements still fit inside the list, while five need the heap block.
    for (int length : {2, 5}) {
        InlineVector<std::shared_ptr<int>, 2> source;
        for (int i = 0; i < length; ++i)
            source.emplace_back(std::make_shared<int>(i));
        // The address of the number, not of the list's element, so it stays the same even when the
        // element itself moves.
        const int* first = source.begin()->get();

        InlineVector<std::shared_ptr<int>, 2> moved(std::move(source));
        EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move): a moved-from list is empty
        ASSERT_EQ(moved.size(), static_cast<size_t>(length));
        EXPECT_EQ(moved.begin()->get(), first);

        InlineVector<std::shared_ptr<int>, 2> assigned;
        // Gives the target an element of its own, which the assignment has to replace.
        assigned.emplace_back(std::make_shared<int>(-1));
        assigned = std::move(moved);
        EXPECT_EQ(*assigned.back(), length - 1) << length;
        // A moved-from list is usable again.
        source.emplace_back(std::make_shared<int>(7)); // NOLINT(clang-analyzer-cplusplus.Move)
        EXPECT_EQ(*source.back(), 7);
    }
}

TEST(InlineVector, ALongListTakesTheRoomThatTheLongListsGoneBeforeItLeft) {
    auto fill = [](auto& list) {
        for (int i = 0; i < 9; ++i)
            list.emplace_back(i);
    };
    {
        // Both lists are alive together and so leave two blocks, one for each of the two lists
        // filled below.
        InlineVector<int, 2> first;
        RecycledVector<int> firstRecycled;
        fill(first);
        fill(firstRecycled);
    }
    testing::CountedAllocations counted;
    InlineVector<int, 2> next;
    RecycledVector<int> nextRecycled;
    fill(next);
    fill(nextRecycled);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(next[8] + nextRecycled[8], 16);
}

} // namespace
} // namespace engine
