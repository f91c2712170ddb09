/*
 * Turns a string into coloured quads and then a mesh, two stages with a dirty flag each. Layout
 * setters mark the batch stale, while colour setters edit the existing quads and mark only the
 * mesh. Asking for the batch, bounds or mesh runs a pending layout: hard lines are split, each is
 * filled until it overflows and its rest queued as a new line, then lines are aligned and the
 * block is moved onto its anchor. `lineList` maps each line's characters to its quads for the
 * later steps. A font must be set before the line height is read or written.
 */
#include "graphics/text/text_renderer.h"

#include "engine/scene/world.h"
#include "engine/text/text_settings.h"
#include "engine/text/utf8.h"
#include "graphics/text/font_depot.h"

namespace octolane {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr char32_t Space = U' ';
constexpr char32_t NoBreakSpace = U'\u00A0';

bool IsSpace(char32_t c) { return c == Space || c == NoBreakSpace; }

} // namespace

TextRenderer::TextRenderer(engine::Font* font) { SetFont(font); }

// The mesh is not taken over: each renderer builds and destroys its own.
TextRenderer::TextRenderer(const TextRenderer& other)
    : font(other.font), fontData(other.fontData), scale(other.scale), alignment(other.alignment),
      lineMaxWidth(other.lineMaxWidth), color(other.color), text(other.text) {}

// The event is static and can outlive this object, so a subscription left behind would call into
// freed memory.
TextRenderer::~TextRenderer() {
    if (listening) engine::Font::TextureRebuilt().Remove(this, &TextRenderer::FontTextureRebuilt);
}

void TextRenderer::SetText(std::string_view value) {
    text = value;
    Relayout();
}
void TextRenderer::SetScale(float value) {
    scale = value;
    Relayout();
}
void TextRenderer::SetLineMaxWidth(float value) {
    lineMaxWidth = value;
    Relayout();
}
void TextRenderer::SetAlignment(TextAlignmentMode value) {
    alignment = value;
    Relayout();
}
void TextRenderer::SetAnchor(TextAnchorPosition value) {
    anchor = value;
    Relayout();
}
void TextRenderer::SetLetterSpacing(Vector2 value) {
    letterSpacing = value;
    Relayout();
}
void TextRenderer::SetLetterSpacingMode(LetterSpacingMode value) {
    letterSpacingMode = value;
    Relayout();
}
void TextRenderer::SetPreserveWords(bool value) {
    preserveWords = value;
    Relayout();
}
void TextRenderer::SetPosition(Vector3 value) {
    position = value;
    Relayout();
}

void TextRenderer::SetFont(engine::Font* value) {
    // Unsubscribing first keeps a single subscription even when the same font is set again.
    if (listening) engine::Font::TextureRebuilt().Remove(this, &TextRenderer::FontTextureRebuilt);
    listening = false;
    font = value;
    if (value) {
        fontData = FontDepot::Instance().GetData(*value);
        engine::Font::TextureRebuilt().Add(this, &TextRenderer::FontTextureRebuilt);
        listening = true;
    }
    Relayout();
}

void TextRenderer::FontTextureRebuilt(engine::Font& rebuilt) {
    // The event reports rebuilds of other fonts too. For this one, the quads' texture coordinates
    // may no longer match the atlas, so they are laid out again.
    if (&rebuilt == font.Get()) Relayout();
}

void TextRenderer::SetColor(engine::Color value) {
    color = value;
    quadBatch.colorize(0, quadBatch.Count(), color);
    meshUpdateNeeded = true;
}

void TextRenderer::SetAlpha(float value) {
    engine::Color faded = color;
    faded.a = value;
    SetColor(faded);
}

void TextRenderer::SetCharColor(int index, engine::Color value) {
    // The index is a quad's: in "a\nb" the b is 1, because the line break gets no quad.
    quadBatch.colorize(index, 1, value);
    meshUpdateNeeded = true;
}

void TextRenderer::SetLineColor(int index, engine::Color value) {
    // Lines come from the last layout, so after a text change ask for the batch or bounds first;
    // an index outside the list throws.
    const LineDescriptor& line = lineList.at(static_cast<size_t>(index));
    quadBatch.colorize(line.quadStartIndexInBatch, line.quadCount, value);
    meshUpdateNeeded = true;
}

float TextRenderer::LineHeight() const { return fontData->LineHeight() * scale; }

void TextRenderer::SetLineHeight(float value) {
    // Inverse of `LineHeight`: a font line height of 20 and a wanted 5 give a scale of 0.25.
    scale = value / fontData->LineHeight();
    Relayout();
}

void TextRenderer::SetEmptyText() {
    text.clear();
    quadBatch.setSize(0);
    Relayout();
    bounds = {};
}

QuadBatch& TextRenderer::GetQuadBatch() {
    RecreateQuadBatchIfNeeded();
    return quadBatch;
}

// The vertices are shared with the caller, not copied, and a layout that is pending or comes later
// writes over them.
void TextRenderer::SetQuadBatch(const QuadBatch& value) {
    quadBatch = value;
    meshUpdateNeeded = true;
}

void TextRenderer::RecreateQuadBatchIfNeeded() {
    if (!quadBatchUpdateNeeded) return;
    RecreateQuadBatch();
    quadBatchUpdateNeeded = false;
    meshUpdateNeeded = true;
}

engine::Rect TextRenderer::GetBounds() {
    RecreateQuadBatchIfNeeded();
    return bounds;
}

engine::Mesh* TextRenderer::GetMesh() {
    if (quadBatchUpdateNeeded)
        RecreateQuadBatchIfNeeded();
    else if (!meshUpdateNeeded)
        return mesh.Get();
    engine::Mesh* built = quadBatch.CreateMesh(mesh.Get());
    // `CreateMesh` leaves the old mesh filled when there are no quads, so it is destroyed here;
    // otherwise the previous text would stay visible.
    if (!built) ReleaseMesh();
    mesh = built;
    meshUpdateNeeded = false;
    return mesh.Get();
}

void TextRenderer::ReleaseMesh() {
    if (mesh) engine::DestroyImmediate(*mesh);
    mesh = nullptr;
}

void TextRenderer::RecreateQuadBatch() {
    // Without a font the existing quads and lines are left as they are.
    if (!font) return;
    // Glyph queries answer only for what the atlas holds, so the text's characters go into it first.
    font->RequestCharacters(text);
    std::u32string characters = engine::Utf8::Decode(text);
    SplitHardLines(characters);
    // One quad per character is the upper bound; the batch is trimmed to the quads really used
    // after the loop. "a\nb" reserves three and keeps two.
    quadBatch.setSize(static_cast<int>(characters.size()));
    Vector3 pen = position;
    int quad = 0;
    // The list grows while it is walked: the rest of a wrapped line is inserted right behind it
    // and becomes the next pass, so one hard line can wrap many times.
    for (size_t i = 0; i < lineList.size(); ++i) {
        // A copy, because the insertion below may reallocate the list.
        LineDescriptor line = lineList[i];
        CreateTextGeometryResult laid = CreateTextGeometry(characters, line, pen, quad);
        // At least one character must have been consumed, or the rest would equal the line itself
        // and the loop would never end.
        if (laid.processedCharCount >= 1 && laid.processedCharCount < line.charCount) {
            lineList.insert(lineList.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            LineDescriptor(line.charStartIndexInText + laid.processedCharCount,
                                           line.charCount - laid.processedCharCount, true));
        }
        // Dropped leading spaces are cut from the character range too, so character j of a line
        // matches its quad j, which `Justify` relies on.
        lineList[i] = LineDescriptor(line.charStartIndexInText + laid.spaceRemovedAtBeginning,
                                     laid.processedCharCount - laid.spaceRemovedAtBeginning, quad,
                                     laid.renderedCharCount, line.issuedFromLineCut);
        pen.y -= LineStep();
        quad += laid.renderedCharCount;
    }
    quadBatch.setSize(quad);
    // A size of -1 means not measured yet. `AlignLines` may measure the block before it shifts
    // lines, and that result is kept; otherwise the block is measured afterwards.
    bounds = {0, 0, -1, -1};
    if (lineList.size() >= 2) AlignLines(characters);
    if (bounds.width == -1 || bounds.height == -1) bounds = quadBatch.getBounds();
    MoveAnchorToOrigin();
}

// "\r\n" counts as one break: "a\r\nb" gives the lines (0, 1) and (3, 1) as start and length. The
// last line is added even when empty, so there is at least one, and a trailing break leaves an
// empty line.
void TextRenderer::SplitHardLines(const std::u32string& characters) {
    lineList.clear();
    int start = 0;
    int count = static_cast<int>(characters.size());
    for (int i = 0; i < count; ++i) {
        char32_t c = characters[static_cast<size_t>(i)];
        if (c != U'\n' && c != U'\r') continue;
        lineList.emplace_back(start, i - start, false);
        if (c == U'\r' && i + 1 < count && characters[static_cast<size_t>(i) + 1] == U'\n') ++i;
        start = i + 1;
    }
    lineList.emplace_back(start, count - start, false);
}

engine::CharacterInfo TextRenderer::Glyph(char32_t character) const {
    engine::CharacterInfo info;
    // A no-break space borrows the ordinary space's glyph, so it measures the same.
    font->GetCharacterInfo(character == NoBreakSpace ? Space : character, info);
    return info;
}

// With a font line height of 20, spacing y of 2 and scale 0.5, the step is 11 in `Add` mode and 1
// in `Replace` mode.
float TextRenderer::LineStep() const {
    float lineHeight = letterSpacingMode == LetterSpacingMode::Add ? fontData->LineHeight() : 0.0f;
    return (lineHeight + letterSpacing.y) * scale;
}

TextRenderer::CreateTextGeometryResult TextRenderer::CreateTextGeometry(const std::u32string& characters,
                                                                        const LineDescriptor& line, Vector3 pen,
                                                                        int firstQuad) {
    CreateTextGeometryResult result;
    int start = line.charStartIndexInText;
    int end = start + line.charCount;
    // Only the rest of a wrapped line loses its leading spaces; indentation after a hard break is
    // kept. They count as processed, though no quad is written for them.
    if (line.issuedFromLineCut) {
        while (start < end && IsSpace(characters[static_cast<size_t>(start)])) {
            ++start;
            ++result.processedCharCount;
            ++result.spaceRemovedAtBeginning;
        }
    }
    float advance = 0;
    // Starting at the first character stands for no space found yet, so a space in first place is
    // no wrapping point either.
    int lastSpace = start;
    int cutAt = -1;
    for (int i = start; i < end; ++i) {
        char32_t c = characters[static_cast<size_t>(i)];
        engine::CharacterInfo glyph = Glyph(c);
        float left = (advance + static_cast<float>(glyph.minX)) * scale;
        float width = static_cast<float>(glyph.maxX - glyph.minX) * scale;
        float height = static_cast<float>(glyph.maxY - glyph.minY) * scale;
        // The glyph's visible right edge decides, not its advance, and the check comes before the
        // quad is written.
        if (left + width > lineMaxWidth) {
            cutAt = i;
            break;
        }
        if (IsSpace(c)) lastSpace = i;
        // The quad hangs from the glyph's top: maxY 8 and minY -2 at scale 1 put the top 8 above
        // the pen with height -10, so the bottom lies 2 below it.
        quadBatch.setQuad(firstQuad + result.renderedCharCount,
                          {pen.x + left, pen.y + static_cast<float>(glyph.maxY) * scale, 0}, {width, -height},
                          glyph.uvTopLeft, glyph.uvTopRight, glyph.uvBottomLeft, glyph.uvBottomRight, color);
        advance += letterSpacing.x;
        if (letterSpacingMode == LetterSpacingMode::Add) advance += static_cast<float>(glyph.advance);
        ++result.processedCharCount;
        ++result.renderedCharCount;
    }
    // Rolls back to the last space. If "hello world" overflows at the r, index 8, the space at 5
    // takes both counts from 8 to 5; the rest starts at that space, which the next line drops.
    // Quads already written for "wo" are overwritten, since the next line begins at quad 5.
    // Without a usable space the word is cut where it overflowed.
    if (cutAt >= 0 && preserveWords && lastSpace > start) {
        result.processedCharCount -= cutAt - lastSpace;
        result.renderedCharCount -= cutAt - lastSpace;
    }
    return result;
}

void TextRenderer::AlignLines(const std::u32string& characters) {
    float reference = lineMaxWidth;
    // Without a wrap width there is no edge to align to, so the block's own width serves; centring
    // uses it in either case. In a block 100 wide, a line of 60 has 40 spare and moves by 20 when
    // centred, by 40 when set right.
    if (lineMaxWidth == NoWrap || alignment == TextAlignmentMode::Center) {
        bounds = quadBatch.getBounds();
        reference = bounds.width;
    }
    for (size_t i = 0; i < lineList.size(); ++i) {
        const LineDescriptor& line = lineList[i];
        float spare = reference - quadBatch.getBounds(line.quadStartIndexInBatch, line.quadCount).width;
        switch (alignment) {
        case TextAlignmentMode::Left: break;
        case TextAlignmentMode::Center:
            quadBatch.translate(line.quadStartIndexInBatch, line.quadCount, {spare / 2, 0, 0});
            break;
        case TextAlignmentMode::Right:
            quadBatch.translate(line.quadStartIndexInBatch, line.quadCount, {spare, 0, 0});
            break;
        case TextAlignmentMode::Justify:
            // The last line of a paragraph has no wrapped rest behind it and keeps its natural
            // spacing.
            if (i + 1 < lineList.size() && lineList[i + 1].issuedFromLineCut) Justify(characters, line, spare);
            break;
        }
    }
}

void TextRenderer::Justify(const std::u32string& characters, const LineDescriptor& line, float spare) {
    int runs = 1;
    for (int j = 0; j < line.quadCount; ++j)
        if (IsSpace(characters[static_cast<size_t>(line.charStartIndexInText) + j])) ++runs;
    if (runs < 2) return;
    // Each space gets an equal share: two spaces and 12 spare give 6, so the first word stays, the
    // second moves by 6 and the third by 12. Adjacent spaces count separately and widen their gap
    // twice.
    float gap = spare / static_cast<float>(runs - 1);
    if (gap <= 0) return;
    int run = 0;
    for (int j = 0; j < line.quadCount; ++j) {
        if (IsSpace(characters[static_cast<size_t>(line.charStartIndexInText) + j])) {
            ++run;
            continue;
        }
        quadBatch.translate(line.quadStartIndexInBatch + j, 1, {static_cast<float>(run) * gap, 0, 0});
    }
}

// The vertical fraction runs down from the top edge. For x 0 to 100, y -20 to 10 and a fraction of
// (0.5, 0.5), the anchor is (50, -5) and the quads move by (-50, 5).
void TextRenderer::MoveAnchorToOrigin() {
    const engine::Vector2 fraction = engine::AnchorFraction(anchor);
    const float x = bounds.XMin() + (bounds.width * fraction.x);
    const float y = bounds.YMax() - (bounds.height * fraction.y);
    quadBatch.translate({-x, -y, 0});
}

} // namespace octolane
