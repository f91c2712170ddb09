/*
 * Checks filter strings against sample texts from a table, with a fresh filter for each row so
 * that no state passes between rows. The second test keeps one filter through several strings; the
 * order of its checks matters, because reading from the filter clears its invalidated flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/string_filter.h"

namespace octolane {
namespace {

struct FilterCase {
    const char* filter;
    std::vector<const char*> matching;
    std::vector<const char*> notMatching;
};

TEST(StringFilter, FoldsTermsLeftToRight) {
    // Operators apply from left to right without precedence: "car | bus & red" means (car or bus)
    // and red, so "car" fails. A failed & is final: in "car & bus | red", the text "red" fails at
    // car and the later | does not bring it back.
    const FilterCase cases[] = {
        {"", {"anything", ""}, {}},
        {"Tree", {"StreetTree", "TREE", "treehouse"}, {"Tre"}},
        {"\"Tree\"", {"Tree"}, {"tree", "Trees"}},
        {"!car", {"bus"}, {"racecar"}},
        {"!(car|bus)", {"train"}, {"car", "bus"}},
        {"car & red", {"RedCar"}, {"Car"}},
        {"car | bus & red", {"bus red"}, {"car"}},
        {"car & bus | red", {}, {"red"}},
        {"&car", {}, {"car"}},
        {"!&car", {}, {"car", "bus"}},
        {"(car", {"car"}, {"bus"}},
        {"car)", {"car"}, {"bus"}},
        {"&|!", {"anything"}, {}},
        {"a b", {"xa by"}, {"ab"}},
    };
    for (const FilterCase& c : cases) {
        StringFilter filter(c.filter);
        for (const char* text : c.matching)
            EXPECT_TRUE(filter.IsMatching(text)) << c.filter << " should match " << text;
        for (const char* text : c.notMatching)
            EXPECT_FALSE(filter.IsMatching(text)) << c.filter << " should not match " << text;
    }
}

TEST(StringFilter, KeepsItsTermsAndRebuildsOnlyAfterAChange) {
    StringFilter filter;
    EXPECT_FALSE(filter.HasFilters());
    filter.SetFilterString("\"Tree\" | Bush");
    EXPECT_TRUE(filter.IsInvalidated());
    // A quoted term keeps its case, while a bare one is lowered.
    EXPECT_EQ(filter.FilterLexems(), (std::vector<std::string>{"Tree", "bush"}));
    EXPECT_EQ(filter.FilterString(), "\"Tree\" | Bush") << "the text is kept as written";
    EXPECT_FALSE(filter.IsInvalidated());
    // Setting equal text again leaves the flag down.
    filter.SetFilterString("\"Tree\" | Bush");
    EXPECT_FALSE(filter.IsInvalidated());
    filter.SetFilterString("&|!");
    EXPECT_FALSE(filter.HasFilters());
}

} // namespace
} // namespace octolane
