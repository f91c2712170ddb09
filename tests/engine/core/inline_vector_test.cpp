#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/inline_vector.h"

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
        EXPECT_EQ(counted.use_count(), 2);

        list.erase(list.begin());
        list.erase(list.begin() + 2);
        EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 4, 5}));
        EXPECT_EQ(counted.use_count(), 1) << "an erased element is destroyed";
        list.push_back(std::shared_ptr<int>(counted));
        EXPECT_EQ(*list.back(), 0);
    }
    EXPECT_EQ(counted.use_count(), 1) << "the list destroys what it still holds";
}

} // namespace
} // namespace engine
