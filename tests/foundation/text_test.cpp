/*
 * Checks the text, time span, path and wildcard helpers by comparing literal inputs with exact
 * results. The calls are mostly independent of each other; where a helper writes through reference
 * arguments, the same variables serve two calls, so that the second also shows what happens to old
 * values. The elapsed time test is the one that depends on the clock, and it accepts a range
 * instead of an exact number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/path_util.h"
#include "foundation/text/string_extensions.h"
#include "foundation/text/string_util.h"
#include "foundation/text/time_span_extensions.h"

namespace octolane {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

TEST(StringExtensions, PathsLinesAndTokens) {
    EXPECT_EQ(StringExtensions::NameOfPath("a.b.c"), "c");
    EXPECT_EQ(StringExtensions::PathOfPath("a.b.c"), "a.b");
    EXPECT_EQ(StringExtensions::NameOfPath("abc"), "abc");
    EXPECT_EQ(StringExtensions::PathOfPath("", '.', "none"), "none");
    // Both line endings split, an empty line in the middle is kept, and the newline at the end
    // adds no empty last entry.
    EXPECT_EQ(StringExtensions::SplitByLines("a\r\nb\n\nc\n"), (Lines{"a", "b", "", "c"}));
    EXPECT_EQ(StringExtensions::SplitByLines(""), Lines{});
    // Each separator comes back as an entry of its own, so two spaces in a row give two entries
    // and no empty string between them.
    EXPECT_EQ(StringExtensions::SplitAndKeep("a  b", " "), (Lines{"a", " ", " ", "b"}));
    EXPECT_EQ(StringExtensions::Append("", "x", ","), "x");
    EXPECT_EQ(StringExtensions::Append("a", "x", ","), "a,x");
}

TEST(StringExtensions, PaddingAndResizingCountCharacters) {
    // The width is counted in tab stops of four columns, so 3 means 12 columns. Six characters
    // need one tab to reach column 8 and another to reach 12. Padding on the left uses a tab and
    // two spaces, 4 + 2 + 6 = 12. Text that already fills the width still gets one tab.
    EXPECT_EQ(StringExtensions::PadWithTabs("abcdef", 3), "abcdef\t\t");
    EXPECT_EQ(StringExtensions::PadWithTabs("abcdef", 3, false), "\t  abcdef");
    EXPECT_EQ(StringExtensions::PadWithTabs("abcdefghijkl", 2), "abcdefghijkl\t");
    EXPECT_EQ(StringExtensions::Resize("abc", 5, '.', false), "..abc");
    EXPECT_EQ(StringExtensions::Resize("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Resize("abc", 0), "");
    EXPECT_EQ(StringExtensions::Resize("héllo", 2), "hé"); // never half a character
    EXPECT_EQ(StringExtensions::Resize("é", 3), "é  ");
}

TEST(StringExtensions, WrapBreaksBeforeOrAfterTheWordThatReachesTheLimit) {
    // "aaaa bbbb" is 9 characters and " cc" would take the line to 12, past the limit of 10.
    // WrapBefore breaks ahead of "cc"; WrapAfter would break behind it, where no text is left, so
    // the line stays whole.
    EXPECT_EQ(StringExtensions::Wrap("aaaa bbbb cc", 10, WrapStringOption::WrapBefore), "aaaa bbbb\r\ncc");
    EXPECT_EQ(StringExtensions::Wrap("aaaa bbbb cc", 10, WrapStringOption::WrapAfter), "aaaa bbbb cc");
    // A "\r\n" in the input is turned into a space, while a lone "\n" stays and the next word
    // follows it with a space.
    EXPECT_EQ(StringExtensions::Wrap("a\r\nb", 10, WrapStringOption::WrapBefore), "a b");
    EXPECT_EQ(StringExtensions::Wrap("a\nb", 10, WrapStringOption::WrapBefore), "a\n b");
    EXPECT_EQ(StringExtensions::Wrap("a b", 1, WrapStringOption::WrapBefore), "");
}

TEST(StringExtensions, TrimmingCasesAndCamels) {
    EXPECT_EQ(StringExtensions::TrimEnd("Level.json", ".JSON", false), "Level");
    EXPECT_EQ(StringExtensions::TrimEnd("Level.json", ".JSON", true), "Level.json");
    EXPECT_EQ(StringExtensions::TrimStart("prefix_name", "prefix_"), "name");
    // Characters of the set are removed at the two ends alone, so the @ before b survives. Text
    // made up entirely of such characters becomes empty.
    EXPECT_EQ(StringExtensions::TrimCharacters("\t @a @b@ \r\n", " @\t\r\n"), "a @b");
    EXPECT_EQ(StringExtensions::TrimCharacters(" @ ", " @"), "");
    EXPECT_EQ(StringExtensions::Uncamelize("HelloWorld"), "Hello World");
    EXPECT_EQ(StringExtensions::Uncamelize("ABC"), "A B C");
    EXPECT_EQ(StringExtensions::Capitalize("word"), "Word");
    EXPECT_EQ(StringExtensions::CountOf("a.b.c", '.'), 2);
    EXPECT_EQ(StringExtensions::RemoveAllChars("a.b..c.", '.'), "abc");
    EXPECT_EQ(StringExtensions::RemoveAllChars("abc", '.'), "abc");
    EXPECT_TRUE(StringExtensions::Contains("StreetTree", "tree", StringComparison::OrdinalIgnoreCase));
    int index = 1;
    std::string content;
    // Reading starts at the given index, so the k is left out, and it stops on the '=' without
    // stepping over it. A caller that goes on from there must skip the separator itself.
    StringExtensions::MoveUntilChar("key=value", index, '=', content);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(content, "ey");
}

TEST(StringUtil, SpacesAndSuffixNumbers) {
    EXPECT_EQ(StringUtil::ToSpaceSeparatedString("HelloWorld2024"), "Hello World 2024");
    EXPECT_EQ(StringUtil::ToSpaceSeparatedString("A1B"), "A 1 B");
    int number = 0;
    std::optional<std::string> name;
    EXPECT_TRUE(StringUtil::TryDecomposeNameAndSuffixNumber(" Enemy (3) ", number, name));
    EXPECT_EQ(number, 3);
    EXPECT_EQ(name, "Enemy");
    // A failed call overwrites both outputs: the 3 and "Enemy" of the call above become -1 and no
    // name.
    EXPECT_FALSE(StringUtil::TryDecomposeNameAndSuffixNumber("Enemy", number, name));
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(name);
}

TEST(TimeSpanExtensions, ShortFormsRoundTrip) {
    EXPECT_EQ(TimeSpanExtensions::ToShortString(1h), "1h");
    // Units that are zero are left out, and milliseconds are padded to three digits.
    EXPECT_EQ(TimeSpanExtensions::ToShortString(1min + 1s + 1ms), "1m 1s 001ms");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(24h + 2h + 3min + 4005ms), "1d 2h 3m 4s 005ms");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(-1s), "");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan(5000)), ""); // half a millisecond
    EXPECT_EQ(TimeSpanExtensions::ToTimeSpanShortString(0), "0");
    EXPECT_EQ(TimeSpanExtensions::ToTimeSpanShortString(-5), "(undefined)");
    EXPECT_EQ(TimeSpanExtensions::FromShortString("4s 005ms"), 4s + 5ms);
    // A count may exceed its unit's usual range on input, although ToShortString would write this
    // span with hours.
    EXPECT_EQ(TimeSpanExtensions::FromShortString("90m"), 90min);
    TimeSpan span = 24h * 3 + 5h + 7min + 9s + 11ms;
    EXPECT_EQ(TimeSpanExtensions::FromShortString(TimeSpanExtensions::ToShortString(span)), span);
    EXPECT_EQ(TimeSpanExtensions::ToPreciseTotalMilliseconds(-1500ms), -1500);
    // A millisecond is 10,000 ticks, so this would be 9,223,372,036,854,780,000 ticks, just above
    // the signed 64-bit maximum of 9,223,372,036,854,775,807. The conversion must throw instead of
    // wrapping round to a negative span.
    EXPECT_THROW(TimeSpanExtensions::ToTimeSpan(922337203685478), std::overflow_error);
}

TEST(DateTimeExtensions, ElapsedTimeIsMeasuredBetweenInstants) {
    // A default DateTime stands for no instant, and -1 keeps it apart from a real elapsed time of
    // zero.
    EXPECT_EQ(DateTimeExtensions::GetTimeElapsedSince(DateTime{}), -1);
    int64_t elapsed = DateTimeExtensions::GetTimeElapsedSince(std::chrono::system_clock::now() - 90s);
    EXPECT_GE(elapsed, 90000);
    // The five seconds of slack allow for a slow run between taking the start time and measuring.
    EXPECT_LT(elapsed, 95000);
}

TEST(PathUtil, ExtensionsLiveInTheLastComponentOnly) {
    // The dot in "dir.v2" belongs to a directory and must not be taken for the start of an
    // extension.
    EXPECT_EQ(PathUtil::GetPathNameWithoutExtension("dir.v2/file.txt"), "dir.v2/file");
    EXPECT_EQ(PathUtil::GetPathNameWithoutExtension("dir.v2/file"), "dir.v2/file");
    // With no extension to replace, the new one is appended.
    EXPECT_EQ(PathUtil::ReplaceExtension("dir.v2/file", ".json"), "dir.v2/file.json");
    EXPECT_EQ(PathUtil::ReplaceExtension("a/file.txt", ""), "a/file");
    EXPECT_EQ(PathUtil::ReplaceFilename("a/old.png", "new"), "a/new.png");
    EXPECT_EQ(PathUtil::WithEnding("dir", '/'), "dir/");
    EXPECT_EQ(PathUtil::WithEnding("dir/", '/'), "dir/");
}

TEST(PathUtil, SubPathsResolveParentStepsFirst) {
    EXPECT_TRUE(PathUtil::IsPathSubPathOf("/data/Levels/one.json", "/data/levels"));
    // The text begins with the parent path, but ".." leads to /data/secret.json, outside it. A
    // plain prefix comparison would accept this path, and the "levels2" one below as well.
    EXPECT_FALSE(PathUtil::IsPathSubPathOf("/data/levels/../secret.json", "/data/levels"));
    EXPECT_FALSE(PathUtil::IsPathSubPathOf("/data/levels2/x", "/data/levels"));
}

struct WildcardCase {
    const char* text;
    const char* pattern;
    bool matches;
};

TEST(WildcardMatch, MatchesStarsAndQuestionMarks) {
    // A pattern has to cover the whole text, so "a?" fails on the third letter of "abc". A star
    // may stand for nothing, but "ab*b" still needs a second b. The ? takes one character, not one
    // byte, which the é shows.
    const WildcardCase cases[] = {{"abc", "a*", true},   {"abc", "a?c", true},    {"abc", "a?", false},
                                  {"ab", "ab*b", false}, {"", "*", true},         {"", "", true},
                                  {"a", "", false},      {"héllo", "h?llo", true}};
    for (const WildcardCase& c : cases)
        EXPECT_EQ(WildcardMatch::EqualsWildcard(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    EXPECT_TRUE(WildcardMatch::EqualsWildcard("ABC", "a*", true));
    EXPECT_FALSE(WildcardMatch::EqualsWildcard("ABC", "a*", false));
}

} // namespace
} // namespace octolane
