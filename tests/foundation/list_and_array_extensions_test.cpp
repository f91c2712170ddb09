/*
 * Checks the list helpers: cycling indices, random picks and visits, shuffles, edits, guarded
 * access, ordering, and a dictionary stored as two lists. Random helpers are tested by what holds
 * for every draw, or by running two equally seeded generators side by side to count the draws.
 * Many cases pin down what happens with empty lists, where some helpers return an empty value and
 * others throw.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/collections/list_and_array_extensions.h"
#include "foundation/collections/serializable_dictionary.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using namespace ListAndArrayExtensions;
using Texts = std::vector<std::string>;

class ListHelpers : public engine::testing::EngineTest {
protected:
    // Seen as one sequence, a to e have the absolute indices 0 to 4, with the second list starting
    // at 3.
    const std::vector<Texts> set{{"a", "b", "c"}, {"d", "e"}};
};

TEST_F(ListHelpers, CyclingIndicesWrapBothWaysAndRefuseEmptyLists) {
    Texts three{"a", "b", "c"};
    // Each pair is an index and its expected result. The remainder must come out non-negative: -4
    // in a list of three leaves -1, which wraps to 2.
    const int cases[][2] = {{5, 2}, {-1, 2}, {-3, 0}, {-4, 2}, {3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetCyclingIndex(three, c[0]), c[1]) << c[0];
    EXPECT_EQ(GetElementAtCyclingIndex(three, -1), "c");
    EXPECT_THROW(GetCyclingIndex(Texts{}, 1), std::domain_error);
}

TEST_F(ListHelpers, SubItemsFollowTheCyclingOption) {
    std::string item;
    EXPECT_TRUE(TryGetSubItemAt(set, 3, item));
    EXPECT_EQ(item, "d");
    EXPECT_FALSE(TryGetSubItemAt(set, 7, item, IndexCyclingOption::None));
    // Five items in all, so 7 wraps to 2, which is c.
    EXPECT_TRUE(TryGetSubItemAt(set, 7, item, IndexCyclingOption::CycleOnAllSet));
    EXPECT_EQ(item, "c");
    // Only the last list repeats: 7 lies 4 past its start at 3, and 4 mod 2 = 0 gives d.
    EXPECT_TRUE(TryGetSubItemAt(set, 7, item, IndexCyclingOption::CycleOnLastSet));
    EXPECT_EQ(item, "d");
    EXPECT_TRUE(TryGetSubItemAt(set, 7, item, IndexCyclingOption::CycleRandomlyOnLastSet));
    EXPECT_TRUE(item == "d" || item == "e");
    // The result is an index within one list, not in the whole sequence: absolute 4 is item 1 of
    // the second list.
    EXPECT_EQ(ClampCyclingIndex(set, 4, IndexCyclingOption::CycleOnAllSet), 1);
    EXPECT_EQ(ClampCyclingIndex(set, 7, IndexCyclingOption::CycleOnAllSet), 2);
    EXPECT_EQ(ClampCyclingIndex(set, 7, IndexCyclingOption::CycleOnLastSet), 0);
    EXPECT_EQ(ClampCyclingIndex(set, 7, IndexCyclingOption::CycleRandomlyOnLastSet), 2);
    // Without cycling there is nothing to wrap by, so it throws even though 1 is in range.
    EXPECT_THROW(ClampCyclingIndex(set, 1, IndexCyclingOption::None), std::invalid_argument);
    int absolute = 0;
    EXPECT_TRUE(TryFindSubItem(set, [](const std::string& s) { return s == "e"; }, item, absolute));
    EXPECT_EQ(absolute, 4);
}

TEST_F(ListHelpers, SetsWithoutItemsGiveNothingInsteadOfLoopingForEver) {
    // There are lists but no items, so the total to wrap by is zero.
    const std::vector<Texts> empty{{}, {}};
    std::string item = "kept?";
    EXPECT_FALSE(TryGetSubItemAt(empty, 3, item, IndexCyclingOption::CycleOnAllSet));
    // Failure overwrites the output; it does not leave the earlier text in place.
    EXPECT_EQ(item, "");
    EXPECT_FALSE(TryGetSubItemAt(std::vector<Texts>{}, 0, item, IndexCyclingOption::CycleOnAllSet));
    EXPECT_THROW(ClampCyclingIndex(empty, 3, IndexCyclingOption::CycleOnAllSet), std::invalid_argument);
}

TEST_F(ListHelpers, RandomPicksDrawNothingFromEmptyListsAndAvoidWhatTheyAreTold) {
    RandomGenerator a(5), b(5);
    EXPECT_EQ(GetRandomElement(Texts{}, &a), "");
    // Equal seeds give equal sequences, so matching values show that the empty list used up no
    // draw.
    EXPECT_EQ(a.Next(), b.Next());
    // With nothing else to choose, the excluded item is returned after all. GetRandomElementNotIn
    // below reports false in that situation.
    EXPECT_EQ(GetRandomElementNot(Texts{"x"}, std::string("x")), "x");
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(GetRandomElementNot(Texts{"x", "y", "z"}, std::string("x")), "x");
    std::string element;
    EXPECT_FALSE(GetRandomElementNotIn(Texts{"a", "b"}, Texts{"a", "b"}, element));
    EXPECT_TRUE(GetRandomElementNotIn(Texts{"a", "b"}, Texts{"a"}, element));
    EXPECT_EQ(element, "b");
    // Just one item passes the filter, which makes the random result certain.
    EXPECT_EQ(GetRandomElement(Texts{"a", "b", "c"}, [](const std::string& s) { return s == "b"; }), "b");
}

TEST_F(ListHelpers, RandomVisitsMakeWholePassesThenOnePerStratum) {
    Texts five{"0", "1", "2", "3", "4"};
    std::vector<int> indices, ranks;
    // Twelve visits over five items are two whole passes of five and a rest of two, which the
    // checks below take apart in that order.
    ForEachRandomElement(
        five,
        [&](const std::string&, int index, int rank) {
            indices.push_back(index);
            ranks.push_back(rank);
        },
        12);
    ASSERT_EQ(indices.size(), 12u);
    EXPECT_EQ(std::set<int>(indices.begin(), indices.begin() + 5), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::set<int>(indices.begin() + 5, indices.begin() + 10), (std::set<int>{0, 1, 2, 3, 4}));
    std::set<int> last(indices.begin() + 10, indices.end());
    EXPECT_EQ(last.size(), 2u);
    // The two leftover visits come one from each half of the list. The set is sorted, so its first
    // entry is from 0 to 2 and its last is 3 or 4.
    EXPECT_LE(*last.begin(), 2);
    EXPECT_GE(*last.rbegin(), 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ranks[static_cast<size_t>(i)], i);
    int calls = 0;
    ForEachRandomElement(five, [&](const std::string&, int, int) { ++calls; }, -5);
    EXPECT_EQ(calls, 0);
}

TEST_F(ListHelpers, ShufflesKeepTheItems) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = ToShuffledList(numbers);
    // Multisets compare the items without their order. The order itself is not checked, since a
    // shuffle may return the list unchanged.
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>(numbers.begin(), numbers.end()));
    RandomGenerator a(9), b(9);
    std::vector<int> one{7};
    Shuffle(one, &a);
    // Stands in for the single draw that Shuffle is expected to make on a one-item list, keeping
    // both generators in step.
    b.Next(0, 1);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(a.Next(), b.Next()); // exactly one draw
}

TEST_F(ListHelpers, EditsAndGuardedAccess) {
    Texts list{"a", "b", "c"};
    // The last item fills the gap, so removal does not keep the order: c now stands before b.
    RemoveBySwappingWithLast(list, 0);
    EXPECT_EQ(list, (Texts{"c", "b"}));
    Texts single{"a"};
    RemoveBySwappingWithLast(single, 5);
    EXPECT_TRUE(single.empty());
    EXPECT_EQ(PopLast(single), "");
    EXPECT_EQ(Last(list), "b");
    // Two items have no third from the end, so an empty value comes back.
    EXPECT_EQ(BeforeBeforeLast(list), "");
    EXPECT_EQ(First(list), "c");
    EXPECT_EQ(First(Texts{}), "");
    Texts swapped{"a", "b", "c"};
    SwapElementsAt(swapped, 0, 2);
    EXPECT_EQ(swapped, (Texts{"c", "b", "a"}));
    EXPECT_THROW(SwapElementsAt(swapped, 0, 3), std::out_of_range);
    EXPECT_TRUE(AddOnlyOnce(list, "z"));
    EXPECT_FALSE(AddOnlyOnce(list, std::string("z")));
    // Already in the list, so c is taken out; an absent item would be added.
    AddOrRemove(list, std::string("c"));
    EXPECT_EQ(list, (Texts{"b", "z"}));
    // One excluded a removes one a, the first; the second stays. RemoveRange in the next test
    // removes them all.
    EXPECT_EQ(FilterElementsNotIn(Texts{"a", "b", "a"}, Texts{"a"}), (Texts{"b", "a"}));
    EXPECT_EQ(RemoveDuplicates(Texts{"a", "b", "a"}), (Texts{"a", "b"}));
    EXPECT_EQ(Append(Texts{}, std::string("v")), Texts{"v"});
    EXPECT_EQ(ToCsvString(Texts{"a", "b"}), "a, b");
    EXPECT_EQ(ToCsvString(Texts{}, ", ", "none"), "none");
    // Nothing equals q, so an item is created and the second callback fills it.
    std::string& created =
        GetOrCreate(list, [](const std::string& s) { return s == "q"; }, [](std::string& s) { s = "new"; });
    EXPECT_EQ(created, "new");
}

TEST_F(ListHelpers, RangesJoinAddOnceAndRemoveEveryOccurrence) {
    Texts list{"a", "b"};
    // Repeats within the added range count too: c comes twice but is added once.
    AddRangeOnlyOnce(list, Texts{"b", "c", "c"});
    EXPECT_EQ(list, (Texts{"a", "b", "c"}));
    AddMultiple(list, Texts{"a", "d"});
    EXPECT_EQ(list, (Texts{"a", "b", "c", "a", "d"}));
    RemoveRange(list, Texts{"a", "x"});
    EXPECT_EQ(list, (Texts{"b", "c", "d"}));
    EXPECT_EQ(BeforeLast(list), "c");
    EXPECT_EQ(Concat(list, Texts{"e"}), (Texts{"b", "c", "d", "e"}));
    std::string visited;
    ForEach(list, [&visited](const std::string& item) { visited += item; });
    EXPECT_EQ(visited, "bcd");

    std::string found;
    int index = 0;
    EXPECT_TRUE(TryFindItem(list, [](const std::string& item) { return item > "b"; }, found, index));
    EXPECT_EQ(found, "c");
    EXPECT_EQ(index, 1);
    // A failed search clears the item found before and sets the index to -1.
    EXPECT_FALSE(TryFindItem(list, [](const std::string& item) { return item == "z"; }, found, index));
    EXPECT_EQ(found, "");
    EXPECT_EQ(index, -1);

    std::vector<int> numbers{1, 2, 3, 4};
    std::vector<int> shuffled = ToShuffledArray(numbers);
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>(numbers.begin(), numbers.end()));
}

TEST_F(ListHelpers, DescendingOrderKeepsEqualKeysInPlace) {
    // The letters tell the two equal keys apart: b must stay ahead of c.
    std::vector<std::pair<int, char>> items{{1, 'a'}, {3, 'b'}, {3, 'c'}, {2, 'd'}};
    FastOrderByDescending(items, [](const auto& item) { return item.first; });
    EXPECT_EQ(items, (std::vector<std::pair<int, char>>{{3, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'a'}}));
}

TEST_F(ListHelpers, DictionariesRoundTripThroughTheirListsInOrder) {
    SerializableDictionary<std::string, int> stored;
    // Added against alphabetical order, so a dictionary that sorted its keys would fail the checks
    // below.
    stored.Add("zeta", 1);
    stored.Add("alpha", 2);
    // Fills the public keys and values lists from the entries. OnAfterDeserialize goes the other
    // way and must run before the entries can be read.
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.keys, (Texts{"zeta", "alpha"}));
    SerializableDictionary<std::string, int> read;
    read.keys = stored.keys;
    read.values = stored.values;
    read.OnAfterDeserialize();
    EXPECT_EQ(read.Keys(), (Texts{"zeta", "alpha"}));
    EXPECT_EQ(read.At("alpha"), 2);
    read.keys.push_back("extra");
    try {
        read.OnAfterDeserialize();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("there are 3 keys and 2 values"), std::string::npos);
    }
    // The failed load leaves the dictionary empty; the two entries read earlier are gone.
    EXPECT_EQ(read.Count(), 0u);
}

} // namespace
} // namespace octolane
