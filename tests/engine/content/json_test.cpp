/*
 * Writes reflected records to JSON text and reads them back, comparing the text exactly and the
 * records field by field. The records cover integers beyond a double's exact range, nested
 * records, enums and vectors. Reading changes an existing record in place: fields absent from the
 * text stay as they were, and a fault is reported with the path of the field after the earlier
 * fields have been set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/json.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

/// When and on which build a program was installed, as the system saves it.
struct InstallRecord {
    int64_t appInstallTime = 0; ///< 100 ns since 1601, beyond the exact range of a double.
    std::string buildGuid;
    std::string osVersion;
};
REFLECT_STRUCT(InstallRecord) { FIELDS(appInstallTime, buildGuid, osVersion); }

// The gap before Silver makes its value, 5, differ from its position, 2; JSON writes the value.
enum class Medal { None, Bronze, Silver = 5 };
REFLECT_ENUM(Medal, None, Bronze, Silver)

struct Lap {
    float seconds = 0;
    Medal medal = Medal::None;

    bool operator==(const Lap&) const = default;
};
REFLECT_STRUCT(Lap) { FIELDS(seconds, medal); }

/// A record with a field of each kind that JSON keeps.
struct RaceRecord {
    uint64_t seed = 0;
    // The range is -128 to 127, so the 300 tried below must be refused, not wrapped.
    int8_t lane = 0;
    double distance = 0;
    bool finished = false;
    std::vector<Lap> laps;
    std::vector<std::string> names;
    // A std::vector<bool> packs its bits and hands out proxies, not bool references, so it tests a
    // separate path from the other vectors.
    std::vector<bool> gates;
};
REFLECT_STRUCT(RaceRecord) { FIELDS(seed, lane, distance, finished, laps, names, gates); }

TEST(Json, WritesCompactlyInFieldOrderWithExactSixtyFourBitIntegers) {
    // The time is far above 2^53 and odd, so a trip through a double would change its last digits.
    InstallRecord install{133485408000000123, "0123456789abcdef0123456789abcdef", "Linux 6.1"};
    EXPECT_EQ(Json::Write(install), R"({"appInstallTime":133485408000000123,)"
                                    R"("buildGuid":"0123456789abcdef0123456789abcdef","osVersion":"Linux 6.1"})");
    EXPECT_EQ(Json::Write(InstallRecord{}), R"({"appInstallTime":0,"buildGuid":"","osVersion":""})");

    InstallRecord read;
    ASSERT_TRUE(Json::Read(Json::Write(install), read));
    EXPECT_EQ(read.appInstallTime, 133485408000000123);
    EXPECT_EQ(read.buildGuid, install.buildGuid);
}

TEST(Json, RoundTripsEveryKindAndWritesNumbersInTheirShortestForm) {
    RaceRecord race;
    // 2^64 - 1 does not fit a signed 64-bit integer either.
    race.seed = std::numeric_limits<uint64_t>::max();
    race.lane = -3;
    // The sum is not the double nearest to 0.3, so it takes 17 digits to read back as the same
    // value.
    race.distance = 0.1 + 0.2;
    race.finished = true;
    // 0.1f must be shortened as a float; widened to a double first, it would print as
    // 0.10000000149011612.
    race.laps = {{0.1f, Medal::Silver}, {61.25f, Medal::Bronze}};
    race.names = {"Ada", "\"Bo\"\n"};
    race.gates = {true, false, true};
    std::string text = Json::Write(race);
    EXPECT_EQ(text, R"({"seed":18446744073709551615,"lane":-3,"distance":0.30000000000000004,"finished":true,)"
                    R"("laps":[{"seconds":0.1,"medal":5},{"seconds":61.25,"medal":1}],"names":["Ada","\"Bo\"\n"],)"
                    R"("gates":[true,false,true]})");
    RaceRecord read;
    ASSERT_TRUE(Json::Read(text, read));
    // RaceRecord has no comparison of its own, so equal text stands for equal records.
    EXPECT_EQ(Json::Write(read), text);
    EXPECT_EQ(read.laps[0].seconds, 0.1f);
}

TEST(Json, ReadingKeepsWhatIsMissingAndIgnoresUnknownKeys) {
    InstallRecord record{7, "kept", "kept too"};
    ASSERT_TRUE(Json::Read(R"({"osVersion":"new","somethingElse":[1,2]})", record));
    EXPECT_EQ(record.appInstallTime, 7);
    EXPECT_EQ(record.buildGuid, "kept");
    EXPECT_EQ(record.osVersion, "new");
}

TEST(Json, ReportsWhatDoesNotFitAndKeepsWhatDid) {
    struct Case {
        const char* text;
        const char* problem;
        uint64_t seedKept; ///< The seed comes before the fault, so it is read.
    };
    // Each problem names the path to the faulty value. In the last three rows the seed itself is
    // refused or nothing can be read, so it stays 0.
    const Case cases[] = {
        {R"({"seed":1,"lane":300})", "lane: the number is out of range", 1},
        {R"({"seed":2,"laps":[{"seconds":"fast"}]})", "laps[0].seconds: expected a number", 2},
        {R"({"seed":3,"finished":1})", "finished: expected true or false", 3},
        {R"({"seed":4,"lane":1.5})", "lane: expected a whole number", 4},
        {R"({"seed":5,"names":{}})", "names: expected an array", 5},
        {R"({"seed":-6})", "seed: the number is out of range", 0},
        {R"([1, 2])", "expected an object", 0},
        {R"({"seed":)", "not JSON", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new record per case, so that a kept seed cannot come from the case before.
        RaceRecord race;
        std::string problem;
        EXPECT_FALSE(Json::Read(c.text, race, &problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(race.seed, c.seedKept);
    }
}

} // namespace
} // namespace engine
