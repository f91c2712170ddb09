/*
 * Checks the made-up place names: how enum values turn into words, how addresses are drawn and
 * written, and how landmarks map to icons. Random results are tested by drawing thousands and
 * looking at the extremes or at the set of values seen, so those tests rest on odds of failure
 * that are tiny but not zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "games/mirlow/names/address_generator.h"
#include "games/mirlow/names/enum_util.h"
#include "games/mirlow/names/landmark_util.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using PlaceNames = engine::testing::EngineTest;

TEST_F(PlaceNames, HumanNamesSplitBeforeEachCapitalButTheFirst) {
    struct Case {
        LandmarkName value;
        const char* words;
    };
    for (Case c : {Case{LandmarkName::ExpositionHall, "Exposition Hall"}, Case{LandmarkName::Cafe, "Cafe"},
                   Case{LandmarkName::ComputerStore, "Computer Store"}, Case{LandmarkName::Museum, "Museum"}})
        EXPECT_EQ(EnumUtil::ToHumanName(c.value), c.words);
    // Adjacent capitals are split as well: only the first letter goes without a space, so an
    // abbreviation would come apart letter by letter.
    EXPECT_EQ(EnumUtil::ToHumanName(std::string_view("ABc")), "A Bc");
}

TEST_F(PlaceNames, AddressesAlwaysTakeThAndNumbersReachBothEnds) {
    std::regex form(R"((\d+)th ([A-Za-z]+( [A-Za-z]+)?) (Avenue|Street|Road|Lane|Drive))");
    std::set<int> numbers;
    // There are 247 numbers from 4 to 250. If they are equally likely, 5000 draws miss a given end
    // about once in several hundred million runs.
    for (int i = 0; i < 5000; ++i) {
        std::string address = AddressGenerator::GenerateAdress();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(address, match, form)) << address;
        numbers.insert(std::stoi(match[1]));
    }
    EXPECT_EQ(*numbers.begin(), 4);
    EXPECT_EQ(*numbers.rbegin(), 250);
    EXPECT_TRUE(numbers.contains(21)) << "21 is written 21th like every other number";
}

TEST_F(PlaceNames, AnAddressWrittenInRoomForTheLongestAllocatesNothing) {
    std::string address;
    address.reserve(AddressGenerator::LongestAddress());
    AddressGenerator::GenerateAdress(address); // the run's random source is made at its first draw
    size_t longest = 0;
    // Counting begins when this object is made, so the reserve and the first draw have to come
    // before it. The loop keeps only lengths, since storing the addresses would itself allocate.
    engine::testing::CountedAllocations counted;
    for (int i = 0; i < 5000; ++i) {
        AddressGenerator::GenerateAdress(address);
        longest = std::max(longest, address.size());
    }
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(longest, AddressGenerator::LongestAddress()) << "the room is for an address that is made";
}

TEST_F(PlaceNames, TheNameTablesHoldDistinctNames) {
    std::set<std::string> streets(AddressGenerator::streetNames.begin(), AddressGenerator::streetNames.end());
    std::set<std::string> buildings(LandmarkUtil::buildingNames.begin(), LandmarkUtil::buildingNames.end());
    // A set drops duplicates, so a name replaced by a copy of another would bring the count below
    // 55 or 43.
    EXPECT_EQ(streets.size(), 55u);
    EXPECT_EQ(buildings.size(), 43u);
}

TEST_F(PlaceNames, LandmarksMapOntoTheirIconsAndNoneOntoParking) {
    struct Case {
        LandmarkName landmark;
        LandmarkImageName icon;
    };
    for (Case c :
         {Case{LandmarkName::Museum, LandmarkImageName::Cultural}, Case{LandmarkName::Palace, LandmarkImageName::Tower},
          Case{LandmarkName::Cinema, LandmarkImageName::Building},
          Case{LandmarkName::Square, LandmarkImageName::Garden},
          Case{LandmarkName::Garage, LandmarkImageName::Industry},
          Case{LandmarkName::ShoppingStore, LandmarkImageName::Building},
          Case{LandmarkName::Restaurant, LandmarkImageName::Store}})
        EXPECT_EQ(LandmarkUtil::GetLandmarkImage(c.landmark), c.icon) << EnumUtil::ToHumanName(c.landmark);
    for (LandmarkImageName icon : LandmarkUtil::landmarkImages)
        EXPECT_NE(icon, LandmarkImageName::Parking);
    // A number outside the enumeration is refused with an exception instead of being given some
    // icon.
    EXPECT_THROW(LandmarkUtil::GetLandmarkImage(static_cast<LandmarkName>(19)), std::out_of_range);
}

TEST_F(PlaceNames, RandomValuesCoverTheWholeEnumeration) {
    std::set<LandmarkName> seen;
    // With 19 equally likely values, 2000 draws bring up each about 105 times on average, so a
    // missing one would mean that it cannot be drawn.
    for (int i = 0; i < 2000; ++i)
        seen.insert(EnumUtil::GetRandomValue<LandmarkName>());
    EXPECT_EQ(seen.size(), 19u);
}

} // namespace
} // namespace octolane
