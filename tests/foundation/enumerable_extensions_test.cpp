/*
 * Checks typed searches over lists of base pointers, joining of sequences, swapping and null
 * checks. A small class family supplies items of different classes in one list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/collections/check_if.h"
#include "foundation/collections/enumerable_extensions.h"
#include "foundation/collections/object_util.h"

namespace octolane {
namespace {

// The virtual destructor makes the class polymorphic, so an item's real class can be told through
// an Item pointer.
struct Item {
    virtual ~Item() = default;
};
struct Coin : Item {
    explicit Coin(int value) : value(value) {}
    int value = 0;
};
struct Gem : Item {};

TEST(EnumerableExtensions, FindTakesTheFirstAcceptedItemOfTheClassAndFindBestTheLast) {
    Coin one(1), two(2), three(3);
    Gem gem;
    // The gem stands first and again before the last coin, so a search that ignored the class
    // would return the wrong item.
    std::vector<Item*> items{&gem, &one, &two, &gem, &three};
    auto isOdd = [](const Coin& coin) { return coin.value % 2 == 1; };

    EXPECT_EQ(EnumerableExtensions::Find<Coin>(items), &one);
    EXPECT_EQ(EnumerableExtensions::Find<Coin>(items, isOdd), &one);
    EXPECT_EQ(EnumerableExtensions::FindBest<Coin>(items), &three);
    // The last coin fails the test with value 3, so the search settles on the one before it.
    EXPECT_EQ(EnumerableExtensions::FindBest<Coin>(items, [](const Coin& coin) { return coin.value < 3; }), &two);
    EXPECT_EQ(EnumerableExtensions::Find<Gem>(std::vector<Item*>{&one}), nullptr);
    EXPECT_EQ(EnumerableExtensions::FindBest<Coin>(items, [](const Coin&) { return false; }), nullptr);
}

TEST(EnumerableExtensions, ConcatenateKeepsTheOrderOfItsSequences) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(EnumerableUtility::Concatenate(Texts{"a", "b"}, Texts{}, Texts{"c"}), (Texts{"a", "b", "c"}));
    EXPECT_EQ(EnumerableUtility::Concatenate(Texts{}), Texts{});
}

TEST(EnumerableExtensions, SwapExchangesAndAnyNullFindsAMissingPointerOrRef) {
    std::string left = "left", right = "right";
    ObjectUtil::Swap(left, right);
    EXPECT_EQ(left, "right");
    EXPECT_EQ(right, "left");

    // Holds 0 on purpose: the check is on the pointer, not on the value it points to.
    int held = 0;
    EXPECT_FALSE(CheckIf::AnyNull());
    EXPECT_FALSE(CheckIf::AnyNull(&held, &left));
    EXPECT_TRUE(CheckIf::AnyNull(&held, static_cast<int*>(nullptr)));
    // A default Ref counts as null, and may be mixed with raw pointers in one call.
    EXPECT_TRUE(CheckIf::AnyNull(engine::Ref<engine::EngineObject>{}, &held));
}

} // namespace
} // namespace octolane
