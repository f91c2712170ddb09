#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace octolane::testing {

/// A game's busiest level, as a stored level index: its last, which has the most going on at once. The frame tests
/// and the frame benchmarks play the same one.
struct BusiestLevel {
    const char* game;
    int levelIndex;
};

inline constexpr BusiestLevel BusiestLevels[] = {
    {"mirlow", 4}, {"halvoy", 4},  {"quorrel", 2}, {"fenwix", 2},
    {"vornak", 4}, {"pondrel", 4}, {"sabrik", 4},  {"dribbet", 2},
};

inline int BusiestLevelIndex(std::string_view game) {
    for (const BusiestLevel& level : BusiestLevels)
        if (level.game == game) return level.levelIndex;
    throw std::out_of_range("no busiest level for " + std::string(game));
}

} // namespace octolane::testing
