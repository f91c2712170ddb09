/*
 * Checks the path from a string to placed glyphs: decoding UTF-8, turning tags into a style per
 * character, and laying the characters out in lines within a rectangle. Layout results are linked
 * by index: a character names its line and its first vertex, and indices count spaces and line
 * breaks too. The tests rely on this when they pick out a character by its place in the string.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Utf8Text, CountsCharactersAndNeverCutsOneInHalf) {
    std::string text = "h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x9A\x95"; // "héllo €🚕"
    // Eight characters in 14 bytes: five of one byte, then two for é, three for € and four for the
    // taxi.
    EXPECT_EQ(Utf8::CharacterCount(text), 8u);
    EXPECT_EQ(Utf8::Left(text, 2), "h\xC3\xA9");
    EXPECT_EQ(Utf8::Left(text, 8), text);
    EXPECT_EQ(Utf8::Left(text, 99), text);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // A lone continuation byte, a sequence cut short, and an overlong form each read as one replacement character.
    EXPECT_EQ(Utf8::Decode("a\x80"
                           "b"),
              (std::u32string{U'a', Utf8::Replacement, U'b'}));
    // Two bytes of a three-byte sequence give a replacement each, while the overlong pair below
    // gives one for both bytes.
    EXPECT_EQ(Utf8::Decode("\xE2\x82"), (std::u32string{Utf8::Replacement, Utf8::Replacement}));
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{Utf8::Replacement}));
}

// Drops the styles and joins the characters again, so that a test can see which parts of the
// source were taken as tags.
std::string Characters(const std::vector<StyledCharacter>& styled) {
    std::u32string text;
    for (const StyledCharacter& c : styled)
        text.push_back(c.character);
    return Utf8::Encode(text);
}

TEST(RichTextTags, StyleTheirCharactersWhetherClosedOrNot) {
    // The base style is white, size 40 and not bold. Closing a tag brings back the style from
    // before it, so d is plain again, and 50% of 40 gives e and f their size of 20.
    auto styled =
        RichText::Parse("a<color=#FF0000>b<b>c</b></color>d<size=50%>e<color=red>f", Color::White(), 40, false);
    ASSERT_EQ(Characters(styled), "abcdef");
    EXPECT_EQ(styled[0].color, Color::White());
    EXPECT_EQ(styled[1].color, Color::Red());
    EXPECT_FALSE(styled[1].bold);
    EXPECT_TRUE(styled[2].bold);
    EXPECT_EQ(styled[2].color, Color::Red());
    EXPECT_EQ(styled[3].color, Color::White());
    EXPECT_FALSE(styled[3].bold);
    EXPECT_EQ(styled[3].size, 40);
    EXPECT_EQ(styled[4].size, 20); // unclosed: lasts to the end
    EXPECT_EQ(styled[5].size, 20);
    EXPECT_EQ(styled[5].color, Color::Red());
}

TEST(RichTextTags, ShowWhatIsNoTagAsWritten) {
    // A closing tag with nothing open, a value that can't be read and a tag without its end all
    // stay in the text, character for character.
    for (const char* text : {"1 < 2 > 0", "</b>x", "<color=nope>x", "<size=big>x", "<b", "</color>"})
        EXPECT_EQ(Characters(RichText::Parse(text, Color::White(), 10, false)), text) << text;
    // With the last argument false, even well-formed tags are plain text.
    EXPECT_EQ(Characters(RichText::Parse("<b>x</b>", Color::White(), 10, false, false)), "<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<b>Level <color=#FFD000>3</color></b>"), "Level 3");
}

class Layout : public testing::EngineTest {};

TEST_F(Layout, WrapsAtTheLastSpaceAndAlignsEachLine) {
    Font& font = Font::Load("League Spartan Black");
    TextSettings settings;
    settings.fontSize = 20;
    settings.alignment = TextAnchor::UpperCenter;
    Rect rect(0, 0, 100, 200);
    TextGeometry one = TextLayout::Build("Hold", settings, Color::White(), font, rect);
    float word = one.lines[0].width;
    ASSERT_GT(word, 20);
    // Below 50, two words take less than the 100 units of a line, which the expected break after
    // the second word needs.
    ASSERT_LT(word, 50);
    TextGeometry geometry = TextLayout::Build("Hold Hold Hold", settings, Color::White(), font, rect);
    ASSERT_EQ(geometry.lines.size(), 2u);
    EXPECT_EQ(geometry.lines[0].characterCount, 10); // "Hold Hold " keeps its space
    EXPECT_EQ(geometry.lines[1].characterCount, 4);
    // Index 4 is the first space; the second line starts at index 10, after the ten characters of
    // "Hold Hold ".
    EXPECT_FALSE(geometry.characters[4].isVisible);
    EXPECT_TRUE(geometry.characters[10].isVisible);
    EXPECT_EQ(geometry.characters[10].line, 1);
    // Centred: the second line's first glyph starts where a lone word would.
    float left = geometry.vertices[geometry.characters[10].vertexIndex].position.x;
    float alone = TextLayout::Build("Hold", settings, Color::White(), font, rect).vertices[0].position.x;
    EXPECT_NEAR(left, alone, 1e-3f);
    // The first line hangs from the top; the second sits a line lower.
    EXPECT_LE(geometry.vertices[1].position.y, rect.YMax() + 1e-3f);
    // The y axis points up, so the upper line has the greater baseline.
    EXPECT_NEAR(geometry.lines[0].baseline - geometry.lines[1].baseline, geometry.lines[0].height, 1e-3f);
}

TEST_F(Layout, GlyphsComeFromThePixelSizeTheyAreDrawnAt) {
    Font& font = Font::BuiltIn();
    TextSettings settings;
    settings.font = "Liberation Sans";
    settings.fontSize = 10;
    settings.wrap = false;
    TextGeometry small = TextLayout::Build("W", settings, Color::White(), font, Rect(0, 0, 50, 50), 1);
    TextGeometry sharp = TextLayout::Build("W", settings, Color::White(), font, Rect(0, 0, 50, 50), 4);
    CharacterInfo info;
    // Size 10 at 4 pixels a unit is drawn from the glyph of size 40. The layout must have
    // requested it, as a query alone adds no glyph.
    EXPECT_TRUE(font.GetCharacterInfo(U'W', info, 40));
    // Four times the pixels, the same size in units.
    float smallWidth = small.vertices[2].position.x - small.vertices[0].position.x;
    float sharpWidth = sharp.vertices[2].position.x - sharp.vertices[0].position.x;
    EXPECT_NEAR(sharpWidth, smallWidth, 1.0f);
    // The glyph's width in pixels, divided by the 4 pixels a unit, is its width in the layout.
    EXPECT_NEAR(sharpWidth, static_cast<float>(info.maxX - info.minX) / 4, 1e-4f);
}

TEST_F(Layout, TruncatesLinesBelowTheRectangleButKeepsTheFirst) {
    Font& font = Font::BuiltIn();
    TextSettings settings;
    settings.fontSize = 20;
    settings.verticalOverflow = VerticalOverflow::Truncate;
    // The rectangle is 5 high and the text is of size 20, so not even the first line fits, yet
    // that one is shown.
    TextGeometry geometry = TextLayout::Build("a\nb\nc", settings, Color::White(), font, Rect(0, 0, 100, 5));
    ASSERT_EQ(geometry.lines.size(), 3u);
    // The two line breaks count as characters, which puts a, b and c at 0, 2 and 4.
    ASSERT_EQ(geometry.characters.size(), 5u);
    EXPECT_TRUE(geometry.characters[0].isVisible);
    EXPECT_FALSE(geometry.characters[2].isVisible);
    EXPECT_FALSE(geometry.characters[4].isVisible);
}

} // namespace
} // namespace engine
