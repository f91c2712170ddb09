/*
 * Checks how fonts rasterise glyphs on request, describe them, and keep them in an atlas that can
 * grow. A glyph is known by its character, size and style, and must be requested before a query
 * finds it. When the atlas is rebuilt its texture coordinates change, so a `CharacterInfo` read
 * earlier no longer points at the glyph and has to be fetched again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/text/font.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Fonts : public testing::EngineTest {};

TEST_F(Fonts, QueriesAnswerOnlyForRequestedGlyphsAndNeverRasterise) {
    Font& font = Font::Load("League Spartan Black");
    EXPECT_EQ(font.Name(), "League Spartan Black");
    CharacterInfo info;
    EXPECT_FALSE(font.GetCharacterInfo(U'M', info));
    EXPECT_EQ(font.RasterisedCount(), 0u);

    font.RequestCharacters("Mxg");
    uint64_t rasterised = font.RasterisedCount();
    // One for each of the three characters; the later request for "gx" must leave the count at 3.
    EXPECT_EQ(rasterised, 3u);
    CharacterInfo m, x, g;
    ASSERT_TRUE(font.GetCharacterInfo(U'M', m));
    ASSERT_TRUE(font.GetCharacterInfo(U'x', x));
    ASSERT_TRUE(font.GetCharacterInfo(U'g', g));
    font.RequestCharacters("gx"); // already there
    EXPECT_EQ(font.RasterisedCount(), rasterised);

    // Capitals stand on the baseline, a descender goes below it, and the x-height is under the cap height.
    EXPECT_EQ(m.size, font.DefaultSize());
    EXPECT_NEAR(m.minY, 0, 1);
    EXPECT_GT(m.maxY, x.maxY);
    EXPECT_LT(g.minY, -2);
    EXPECT_GT(m.advance, m.maxX - m.minX - 2);
    EXPECT_GT(m.uvTopRight.x, m.uvBottomLeft.x);
    EXPECT_GT(m.uvTopRight.y, m.uvBottomLeft.y);
    EXPECT_EQ(m.uvTopLeft.x, m.uvBottomLeft.x);
    EXPECT_EQ(m.uvBottomRight.y, m.uvBottomLeft.y);
    // Another size is another glyph, and it is absent until asked for.
    EXPECT_FALSE(font.GetCharacterInfo(U'M', info, 64));
    font.RequestCharacters("M", 64);
    ASSERT_TRUE(font.GetCharacterInfo(U'M', info, 64));
    // The factor 2 rests on a default size of 32, half of the 64 asked for; two pixels are allowed
    // for rounding.
    EXPECT_NEAR(info.maxY, 2 * m.maxY, 2);
}

TEST_F(Fonts, BoldGlyphsAreWiderAndAdvanceFurther) {
    Font& font = Font::BuiltIn();
    font.RequestCharacters("H", 40);
    font.RequestCharacters("H", 40, FontStyle::Bold);
    CharacterInfo normal, bold;
    ASSERT_TRUE(font.GetCharacterInfo(U'H', normal, 40));
    ASSERT_TRUE(font.GetCharacterInfo(U'H', bold, 40, FontStyle::Bold));
    EXPECT_GT(bold.maxX - bold.minX, normal.maxX - normal.minX);
    EXPECT_GT(bold.advance, normal.advance);
}

/// The coverage of the glyph's rectangle in its font's atlas, row by row from the bottom.
std::vector<uint8_t> CoverageOf(const Font& font, const CharacterInfo& glyph) {
    const GlyphAtlas& atlas = font.Atlas();
    // Rounds rather than truncates, since a coordinate times the width may come out as 12.9999
    // where pixel 13 is meant.
    const int left = static_cast<int>(std::lround(glyph.uvBottomLeft.x * static_cast<float>(atlas.width)));
    const int bottom = static_cast<int>(std::lround(glyph.uvBottomLeft.y * static_cast<float>(atlas.height)));
    std::vector<uint8_t> pixels;
    for (int y = bottom; y < bottom + glyph.maxY - glyph.minY; ++y)
        for (int x = left; x < left + glyph.maxX - glyph.minX; ++x)
            pixels.push_back(atlas.coverage.at(static_cast<size_t>(y) * static_cast<size_t>(atlas.width) + x));
    return pixels;
}

/// Counts the rebuilds it hears of.
struct RebuildCounter {
    int count = 0;
    void Heard(Font&) { ++count; }
};

TEST_F(Fonts, AFullAtlasGrowsAnnouncesTheRebuildAndMovesTheGlyphs) {
    Font& font = Font::BuiltIn();
    RebuildCounter counter;
    Font::TextureRebuilt().Add(&counter, &RebuildCounter::Heard);
    font.RequestCharacters("A", 20);
    CharacterInfo before;
    ASSERT_TRUE(font.GetCharacterInfo(U'A', before, 20));
    const std::vector<uint8_t> pixels = CoverageOf(font, before);
    // Without this a blank glyph would pass the comparison of pixels below.
    ASSERT_GT(*std::max_element(pixels.begin(), pixels.end()), 200) << "the glyph is drawn";
    int width = font.Atlas().width;
    // Fills the atlas with 26 new glyphs a size, from 60 up to 280 at most, and stops at the first
    // rebuild so that the count can be checked as exactly 1.
    for (int size = 60; counter.count == 0 && size < 300; size += 20)
        font.RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size);
    ASSERT_EQ(counter.count, 1);
    EXPECT_GT(font.Atlas().width, width);
    CharacterInfo after;
    ASSERT_TRUE(font.GetCharacterInfo(U'A', after, 20));
    EXPECT_EQ(after.advance, before.advance);
    // The same pixels are a smaller share of a wider atlas: 16 pixels are 1/16 of a width of 256
    // but 1/32 of 512.
    EXPECT_LT(after.uvTopRight.x - after.uvBottomLeft.x, before.uvTopRight.x - before.uvBottomLeft.x);
    EXPECT_EQ(CoverageOf(font, after), pixels) << "the glyph's pixels moved with it";
    // The counter is a local, so the event must not keep its address past this test.
    Font::TextureRebuilt().Remove(&counter, &RebuildCounter::Heard);
}

TEST_F(Fonts, AMissingFontGivesOneErrorNamingItAndTheBuiltInFont) {
    ExpectError("There is no font \"Comic Nonsense\"");
    Font& first = Font::Load("Comic Nonsense");
    Font& second = Font::Load("Comic Nonsense");
    EXPECT_EQ(&first, &Font::BuiltIn());
    EXPECT_EQ(&second, &first);
    // The second load falls back to the same font without reporting the missing name again.
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Font::BuiltIn().Name(), "Liberation Sans");
}

} // namespace
} // namespace engine
