/*
 * Lays out short texts in the built-in font and checks line breaks, wrapping, alignment,
 * anchoring, colours and font measures through the quads that come out. The fixture fixes the
 * distance between glyphs and between lines, so expected positions can be computed from a glyph's
 * own box. Setters only change settings; the quads follow when RecreateQuadBatchIfNeeded(),
 * GetQuadBatch() or GetMesh() is called. Lines() must therefore be read after one of these. The
 * font's measures come from FontDepot as one shared object, so tests that change its sample
 * letters put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/font.h"
#include "graphics/text/font_data.h"
#include "graphics/text/font_depot.h"
#include "graphics/text/text_renderer.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector2;

/// Texts in the built-in font at a fixed pitch of 10 glyph pixels, so that widths are known.
class TextLayout : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = &engine::Font::BuiltIn();
        // Glyph() reads the boxes of these characters, so they are requested before a test asks
        // for them.
        font->RequestCharacters("ab \u00A0");
    }
    // Replaces the fixture's renderer, which destroys the previous one: a reference from an
    // earlier call must not be used after the next.
    TextRenderer& Make(std::string_view text) {
        renderer = std::make_unique<TextRenderer>(font);
        renderer->SetText(text);
        // In this mode the spacing stands in for the glyph's own advance, so character n of a line
        // starts from 10 * n whatever the letters before it are.
        renderer->SetLetterSpacingMode(LetterSpacingMode::Replace);
        renderer->SetLetterSpacing({Pitch, LineGap});
        return *renderer;
    }
    engine::CharacterInfo Glyph(char32_t c) const {
        engine::CharacterInfo info;
        font->GetCharacterInfo(c, info);
        return info;
    }
    /// A wrap width that the character at `index` is the first to overflow.
    float FirstOverflowAt(int index, char32_t c) const {
        // The right edge of the character, less half a pitch. For index 5 that is 50 + maxX - 5 =
        // 45 + maxX: the character sticks out by 5, while the one before it sits 10 further left
        // and still fits.
        return static_cast<float>(Pitch * index + Glyph(c).maxX) - Pitch / 2.0f;
    }
    // Does not lay the text out itself, so the caller must have brought the quads up to date.
    std::vector<int> QuadCounts() const {
        std::vector<int> counts;
        for (const auto& line : renderer->Lines())
            counts.push_back(line.quadCount);
        return counts;
    }
    float LineX(int line) {
        // The start index and count of a line are results of the layout, so it is refreshed before
        // they are read.
        renderer->RecreateQuadBatchIfNeeded();
        const auto& l = renderer->Lines().at(static_cast<size_t>(line));
        return renderer->GetQuadBatch().getBounds(l.quadStartIndexInBatch, l.quadCount).x;
    }

    static constexpr float Pitch = 10;
    static constexpr float LineGap = 30;
    engine::Font* font = nullptr;
    std::unique_ptr<TextRenderer> renderer;
};

TEST_F(TextLayout, HardBreaksMakeLines) {
    struct Case {
        const char* text;
        // A carriage return with a line feed counts as one break, and either of them alone breaks
        // too. A break at the very end opens an empty last line, and an empty text still has one
        // line.
        size_t lines;
    } cases[] = {{"a\r\nb", 2}, {"a\n\nb", 3}, {"a\n", 2}, {"", 1}, {"a\rb", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Make(c.text).RecreateQuadBatchIfNeeded();
        EXPECT_EQ(renderer->Lines().size(), c.lines);
    }
}

TEST_F(TextLayout, WrappingGoesBackToTheLastSpaceOrCutsAtTheOverflow) {
    for (bool preserveWords : {true, false}) {
        SCOPED_TRACE(preserveWords ? "words preserved" : "cut where it overflows");
        TextRenderer& text = Make("aaa bbb");
        text.SetPreserveWords(preserveWords);
        // Index 5 is the second b. Going back to the space at index 3 leaves "aaa" and "bbb", and
        // the space gets no quad. Cutting at the overflow leaves "aaa b", whose space does count
        // as a quad, and "bb".
        text.SetLineMaxWidth(FirstOverflowAt(5, U'b'));
        text.RecreateQuadBatchIfNeeded();
        EXPECT_EQ(QuadCounts(), preserveWords ? (std::vector<int>{3, 3}) : (std::vector<int>{5, 2}));
        // Both ways of wrapping mark the new line as made by the width and not by a break in the
        // text.
        EXPECT_TRUE(text.Lines()[1].issuedFromLineCut);
    }
}

TEST_F(TextLayout, LinesStepAtTheFixedPitchAndGap) {
    TextRenderer& text = Make("ab\nab");
    text.SetScale(2);
    QuadBatch& quads = text.GetQuadBatch();
    // Quads 0 and 1 are the a and b of the first line. Their left edges are one pitch apart,
    // corrected by where each glyph's box begins, and the scale applies to the whole distance.
    EXPECT_FLOAT_EQ(quads.getBounds(1, 1).x - quads.getBounds(0, 1).x,
                    2 * (Pitch + Glyph(U'b').minX - Glyph(U'a').minX));
    // Quad 2 is the a below quad 0. Lines go down in y, so the step is negative: -2 * 30 = -60.
    EXPECT_FLOAT_EQ(quads.getBounds(2, 1).y - quads.getBounds(0, 1).y, -2 * LineGap);
}

TEST_F(TextLayout, ANoBreakSpaceIsDrawnAsASpaceAndStillWraps) {
    TextRenderer& text = Make("aaa\u00A0bbb");
    // The index counts characters, not bytes: the no-break space is character 3, so character 5 is
    // again the second b. The result matches that of an ordinary space with words preserved.
    text.SetLineMaxWidth(FirstOverflowAt(5, U'b'));
    text.RecreateQuadBatchIfNeeded();
    EXPECT_EQ(QuadCounts(), (std::vector<int>{3, 3}));
}

TEST_F(TextLayout, AWordLongerThanTheWidthIsCutWhereItOverflows) {
    TextRenderer& text = Make("aaaaa");
    // With no space to go back to, the line is cut in front of character 3 although whole words
    // are preferred by default.
    text.SetLineMaxWidth(FirstOverflowAt(3, U'a'));
    text.RecreateQuadBatchIfNeeded();
    EXPECT_EQ(QuadCounts(), (std::vector<int>{3, 2}));
}

TEST_F(TextLayout, JustifySpreadsTheRunsOfACutLineOnly) {
    TextRenderer& text = Make("ab ab ab");
    // Index 7 is the last b, so the text wraps at the space at index 5. The first line is "ab ab"
    // with 5 quads, its inner space included, and "ab" with 2 is left.
    float width = FirstOverflowAt(7, U'b');
    text.SetLineMaxWidth(width);
    text.SetAlignment(TextAlignmentMode::Justify);
    QuadBatch& quads = text.GetQuadBatch();
    ASSERT_EQ(QuadCounts(), (std::vector<int>{5, 2}));
    EXPECT_NEAR(quads.getBounds(0, 5).width, width, 1e-3f) << "the first line spans the whole width";
    // Both lines start at the same x, so the short last line is not stretched or moved.
    EXPECT_FLOAT_EQ(LineX(1), LineX(0)) << "the last line keeps its place";
}

TEST_F(TextLayout, CentreAndRightUseTheWidestLineOrTheWrapWidth) {
    TextRenderer& text = Make("ab\nabab");
    text.SetAlignment(TextAlignmentMode::Center);
    text.RecreateQuadBatchIfNeeded();
    // Quads 0 and 1 are the short line, 2 to 5 the long one. The long line is two pitches wider,
    // 20, so centring moves the short one in by 10.
    float spare = text.GetQuadBatch().getBounds(2, 4).width - text.GetQuadBatch().getBounds(0, 2).width;
    EXPECT_NEAR(LineX(0) - LineX(1), spare / 2, 1e-3f);
    Make("ab").SetAlignment(TextAlignmentMode::Right);
    renderer->SetLineMaxWidth(500);
    renderer->SetAnchor(TextAnchorPosition::UpperLeft);
    // Were the line aligned to the width of 500, its left edge would lie far to the right of 0.
    EXPECT_NEAR(LineX(0), 0, 1e-3f) << "a single line does not move to the wrap width";
}

TEST_F(TextLayout, TheAnchorPutsItsPointOnTheOriginAndBoundsStay) {
    TextRenderer& text = Make("ab\nab");
    text.SetAnchor(TextAnchorPosition::MiddleCenter);
    // Only the size is compared with this later: anchoring moves the text but must not resize it.
    engine::Rect before = text.GetBounds();
    engine::Rect placed = text.GetQuadBatch().getBounds();
    EXPECT_NEAR(placed.Center().x, 0, 1e-3f);
    EXPECT_NEAR(placed.Center().y, 0, 1e-3f);
    EXPECT_EQ(placed.Size(), before.Size());
    text.SetAnchor(TextAnchorPosition::UpperLeft);
    placed = text.GetQuadBatch().getBounds();
    EXPECT_NEAR(placed.x, 0, 1e-3f);
    // With y pointing up, the upper edge is YMax, so the upper left corner lies on the origin and
    // the text hangs below it.
    EXPECT_NEAR(placed.YMax(), 0, 1e-3f);
}

TEST_F(TextLayout, ColoursRecolourQuadsUntilTheNextLayout) {
    TextRenderer& text = Make("ab");
    // Colours are written into existing quads, so the layout has to be made before one is set.
    text.RecreateQuadBatchIfNeeded();
    text.SetCharColor(1, engine::Color::Red());
    // Each quad has four vertices, so colour 4 belongs to the first vertex of character 1.
    EXPECT_EQ(text.GetQuadBatch().GetVertexBatch().colors[4], engine::Color::Red());
    text.SetText("ba");
    // The new text forces a new layout, which starts from white again; a caller who wants to keep
    // a character's colour must set it again.
    EXPECT_EQ(text.GetQuadBatch().GetVertexBatch().colors[4], engine::Color::White());
    EXPECT_EQ(text.GetMesh()->VertexCount(), 8);
    text.SetEmptyText();
    EXPECT_EQ(text.GetMesh(), nullptr);
}

TEST_F(TextLayout, ALineTakesItsColourAndAlignedVerticesLandOnWholeUnits) {
    TextRenderer& text = Make("ab\nab");
    text.SetAnchor(TextAnchorPosition::MiddleCenter);
    text.RecreateQuadBatchIfNeeded();
    text.SetLineColor(1, engine::Color::Red());
    const std::vector<engine::Color>& colors = text.GetQuadBatch().GetVertexBatch().colors;
    // Four characters with four vertices each; the break has no quad. The second line therefore
    // begins at vertex 8.
    ASSERT_EQ(colors.size(), 16u);
    for (size_t vertex = 0; vertex < colors.size(); ++vertex)
        EXPECT_EQ(colors[vertex], vertex < 8 ? engine::Color::White() : engine::Color::Red()) << vertex;

    // Centring can leave corners between whole units, and this moves the vertices already in the
    // batch.
    text.AlignVerticesOnIntegers();
    for (const engine::Vector3& vertex : text.GetQuadBatch().GetVertexBatch().vertices) {
        EXPECT_EQ(vertex.x, std::round(vertex.x));
        EXPECT_EQ(vertex.y, std::round(vertex.y));
    }
}

TEST_F(TextLayout, AWrittenLineHeightScalesTheTextAndAWrittenBatchIsDrawnAsIs) {
    TextRenderer& other = Make("a");
    // A copy, not a reference, because the next Make() destroys the renderer it comes from.
    QuadBatch oneQuad = other.GetQuadBatch();
    TextRenderer& text = Make("ab");
    float lineHeight = text.LineHeight();
    text.SetLineHeight(lineHeight * 3);
    // The scale is the wanted height over the height at scale 1, here 3h / h = 3.
    EXPECT_FLOAT_EQ(text.Scale(), 3);
    EXPECT_FLOAT_EQ(text.LineHeight(), lineHeight * 3);
    EXPECT_EQ(text.GetMesh()->VertexCount(), 8);

    text.SetQuadBatch(oneQuad);
    EXPECT_TRUE(text.IsDirty());
    // One quad has 4 vertices. A layout of "ab" would give 8, so being dirty rebuilds the mesh
    // from the given batch and not from the text.
    EXPECT_EQ(text.GetMesh()->VertexCount(), 4);
}

TEST_F(TextLayout, FontMeasuresAreSharedAndFollowTheirLetters) {
    std::shared_ptr<FontData> data = FontDepot::Instance().GetData(*font);
    EXPECT_EQ(FontDepot::Instance().GetData(*font), data);
    engine::CharacterInfo m = Glyph(U'M');
    EXPECT_FLOAT_EQ(data->CapHeight(), static_cast<float>(m.maxY - m.minY));
    EXPECT_GT(data->DescenderHeight(), 0);
    // The line height adds a tenth to the font height: capitals of 20 and a descender of 5 would
    // give 25 * 1.1 = 27.5.
    EXPECT_FLOAT_EQ(data->LineHeight(), (data->CapHeight() + data->DescenderHeight()) * 1.1f);
    EXPECT_FLOAT_EQ(data->FontHeight(), data->CapHeight() + data->DescenderHeight());
    engine::CharacterInfo x = Glyph(data->XHeightLetters().front());
    // For a box from -2 to 10 this is 12 - 2 = 10, leaving out what hangs below the baseline.
    EXPECT_FLOAT_EQ(data->AscenderHeight(), static_cast<float>(x.maxY - x.minY - std::abs(x.minY)))
        << "the sample letter's part above the baseline";
    float lineHeight = data->LineHeight();
    // New sample letters measure the cap height again at once but leave the line height alone, so
    // the two can disagree for a while.
    data->SetCapLetters("b");
    EXPECT_EQ(data->CapLetters(), "b");
    engine::CharacterInfo b = Glyph(U'b');
    EXPECT_FLOAT_EQ(data->CapHeight(), static_cast<float>(b.maxY - b.minY));
    EXPECT_FLOAT_EQ(data->LineHeight(), lineHeight) << "until the next full measure";
    // The depot hands this same object to others who ask for the font, so the letters must not
    // stay changed.
    data->SetCapLetters("MNBDCEFKAGHIJLOPQRSTUVWXYZ");
}

TEST_F(TextLayout, TheDescenderIsMeasuredFromTheXHeight) {
    std::shared_ptr<FontData> data = FontDepot::Instance().GetData(*font);
    // Copies, so that the old letters survive the setters below.
    const std::string xHeightLetters = data->XHeightLetters();
    const std::string descenderLetters = data->DescenderLetters();
    // The distance from the lowest point of a descender to the top of the x-height. It stays fixed
    // when only the x-height changes: with 10 + 4 = 14, a new x-height of 12 leaves a descender of
    // 2.
    float descenderBottomToXTop = data->XHeight() + data->DescenderHeight();
    float lineHeight = data->LineHeight();
    auto height = [&](char32_t c) {
        engine::CharacterInfo info = Glyph(c);
        return static_cast<float>(info.maxY - info.minY);
    };

    data->SetXHeightLetters("b");
    EXPECT_FLOAT_EQ(data->XHeight(), height(U'b'));
    EXPECT_FLOAT_EQ(data->XHeight() + data->DescenderHeight(), descenderBottomToXTop);
    data->SetDescenderLetters("a");
    // The descender is what remains of the sample letter after the x-height is taken off, so it is
    // negative when the x-height sample is the taller one.
    EXPECT_FLOAT_EQ(data->DescenderHeight(), height(U'a') - height(U'b'));
    EXPECT_FLOAT_EQ(data->LineHeight(), lineHeight) << "until the next full measure";

    // The x-height goes first because the descender is measured against it.
    data->SetXHeightLetters(xHeightLetters);
    data->SetDescenderLetters(descenderLetters);
}

} // namespace
} // namespace octolane
