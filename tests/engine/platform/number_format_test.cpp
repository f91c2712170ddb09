/*
 * Checks that numbers turn into text and back the same way whatever the locale says. The fixture
 * puts a decimal comma and grouping dots into the C++ locale, and a German locale into the C
 * library if one is installed, before a test runs, and puts both back afterwards. One test formats
 * values and reads them back; the other feeds the parsers texts that they must take whole or
 * refuse.
 */
#include "engine/platform/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace engine {
namespace {

/// A decimal comma and grouping dots, as a German locale has them.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class NumberFormat : public ::testing::Test {
protected:
    void SetUp() override {
        // The new locale owns the facet and deletes it. A locale built from a facet has no name,
        // so making it global leaves the C library's locale alone, which is why setlocale follows.
        previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
        // Stops at the first name the machine has. With none installed, the C library's locale
        // stays as it was and just the C++ side is put to the test.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    void TearDown() override {
        std::locale::global(previous);
        std::setlocale(LC_ALL, "C");
    }
    std::locale previous;
};

TEST_F(NumberFormat, FormatsIgnoreTheLocaleAndReadBackExactly) {
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(-1234567.5f), "-1234567.5");
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1234567.25), "1234567.25");
    EXPECT_EQ(FormatInt64(std::numeric_limits<int64_t>::min()), "-9223372036854775808");

    // The last float literal is 2^24 + 1, which a float cannot hold, so it rounds to 16777216
    // before it is formatted; 2^53 + 1 below does the same for double.
    for (float value :
         {1.0f / 3.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), -0.0f, 16777217.0f})
        EXPECT_EQ(ParseFloat(FormatFloat(value)), value) << FormatFloat(value);
    for (double value : {1.0 / 3.0, std::numeric_limits<double>::max(), 5e-324, 9007199254740993.0})
        EXPECT_EQ(ParseDouble(FormatDouble(value)), value) << FormatDouble(value);
}

TEST_F(NumberFormat, ParsingTakesWholeTextsInThePointedForm) {
    EXPECT_EQ(ParseFloat("0.5"), 0.5f);
    EXPECT_EQ(ParseDouble("+1e-3"), 1e-3);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    for (const char* rejected : {"0,5", "1.000,5", "", "+", "+-1", " 1", "1 ", "1x", "nan?"})
        EXPECT_EQ(ParseDouble(rejected), std::nullopt) << rejected;
    // The first text is one past the largest int32_t, and "1.000" would be a thousand if the
    // grouping dots counted.
    for (const char* rejected : {"2147483648", "1.0", "1.000", "0x10"})
        EXPECT_EQ(ParseInt(rejected), std::nullopt) << rejected;
    // The largest float is about 3.4e38, so this overflows, which must give nothing rather than
    // infinity.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
}

} // namespace
} // namespace engine
