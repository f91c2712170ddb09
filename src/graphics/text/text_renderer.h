#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/mesh.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "graphics/text/font_data.h"
#include "graphics/text/quad_batch.h"

namespace octolane {

enum class TextAlignmentMode { Left, Center, Right, Justify };
/// Whether letter spacing adds to the font's advance and line height, or replaces them (a fixed pitch).
enum class LetterSpacingMode { Add, Replace };
/// The nine points of a text block, in reading order.
using TextAnchorPosition = engine::TextAnchor;

/// Lays a text out as one quad per character: hard lines, wrapping back to the last space, left, centred, right or
/// justified lines, and the block moved so that its anchor point sits on the local origin. Layout waits until the
/// batch, bounds or mesh is asked for, so any number of changes costs one layout.
class TextRenderer {
public:
    /// One visual line of the last layout, in characters of the text and quads of the batch.
    struct LineDescriptor {
        int charStartIndexInText = 0;
        int charCount = 0;
        int quadStartIndexInBatch = 0;
        int quadCount = 0;
        bool issuedFromLineCut = false; ///< The remainder of a wrapped line.

        LineDescriptor(int start, int length, bool issuedFromLineCut)
            : charStartIndexInText(start), charCount(length), issuedFromLineCut(issuedFromLineCut) {}
        LineDescriptor(int start, int length, int quadStart, int quadCount, bool issuedFromLineCut)
            : charStartIndexInText(start), charCount(length), quadStartIndexInBatch(quadStart), quadCount(quadCount),
              issuedFromLineCut(issuedFromLineCut) {}
    };

    /// What laying out one line did.
    struct CreateTextGeometryResult {
        int processedCharCount = 0;      ///< Consumed, dropped leading spaces included.
        int renderedCharCount = 0;       ///< Quads written.
        int spaceRemovedAtBeginning = 0; ///< Leading spaces dropped.
    };

    static constexpr float NoWrap = std::numeric_limits<float>::max();

    TextRenderer() = default;
    explicit TextRenderer(engine::Font* font);
    /// Font, measures, scale, colour, wrap width, alignment and text; no subscription, fresh flags.
    TextRenderer(const TextRenderer& text);
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float Scale() const { return scale; }
    void SetScale(float value);
    float LineMaxWidth() const { return lineMaxWidth; }
    void SetLineMaxWidth(float value);
    TextAlignmentMode Alignment() const { return alignment; }
    void SetAlignment(TextAlignmentMode value);
    TextAnchorPosition Anchor() const { return anchor; }
    void SetAnchor(TextAnchorPosition value);
    engine::Vector2 LetterSpacing() const { return letterSpacing; }
    void SetLetterSpacing(engine::Vector2 value);
    LetterSpacingMode GetLetterSpacingMode() const { return letterSpacingMode; }
    void SetLetterSpacingMode(LetterSpacingMode value);
    void SetPreserveWords(bool value);
    /// Degrees; kept for callers, the layout does not apply it.
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    engine::Vector3 Position() const { return position; }
    void SetPosition(engine::Vector3 value);
    engine::Font* GetFont() const { return font.Get(); }
    /// Listens for rebuilds of the font's atlas; none keeps the old measures.
    void SetFont(engine::Font* value);

    // Colours recolour the quads as they are; the next layout gives every quad `color` again.
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value);
    /// Quads count rendered characters, not positions in the text.
    void SetCharColor(int index, engine::Color value);
    void SetLineColor(int index, engine::Color value);

    /// The font's line height times the scale; writing sets the scale.
    float LineHeight() const;
    void SetLineHeight(float value);

    void SetEmptyText();
    /// Laid out first when anything changed.
    QuadBatch& GetQuadBatch();
    void SetQuadBatch(const QuadBatch& value);
    void RecreateQuadBatchIfNeeded();
    /// The layout itself; the flags are left alone.
    void RecreateQuadBatch();
    /// The rectangle of the block before the anchor moved it.
    engine::Rect GetBounds();
    /// Refilled from the batch when it changed; nullptr for a text with no quads.
    engine::Mesh* GetMesh();
    /// Destroys the mesh it built.
    void ReleaseMesh();
    bool IsDirty() const { return quadBatchUpdateNeeded || meshUpdateNeeded; }
    void AlignVerticesOnIntegers() { quadBatch.alignVerticesOnIntegers(); }
    const std::vector<LineDescriptor>& Lines() const { return lineList; }

private:
    void Relayout() { quadBatchUpdateNeeded = true; }
    void FontTextureRebuilt(engine::Font& rebuilt);
    void SplitHardLines(const std::u32string& characters);
    CreateTextGeometryResult CreateTextGeometry(const std::u32string& characters, const LineDescriptor& line,
                                                engine::Vector3 pen, int firstQuad);
    engine::CharacterInfo Glyph(char32_t character) const;
    float LineStep() const;
    void AlignLines(const std::u32string& characters);
    void Justify(const std::u32string& characters, const LineDescriptor& line, float referenceWidth);
    void MoveAnchorToOrigin();

    engine::Ref<engine::Font> font;
    std::shared_ptr<FontData> fontData; ///< Shared with every text of the font.
    QuadBatch quadBatch;
    engine::Ref<engine::Mesh> mesh;
    engine::Vector3 position; ///< Pen start of the first line.
    float scale = 1.0f;       ///< Local units per glyph pixel.
    TextAlignmentMode alignment = TextAlignmentMode::Left;
    float lineMaxWidth = NoWrap;   ///< Local units.
    engine::Vector2 letterSpacing; ///< Glyph pixels: x per character, y per line.
    LetterSpacingMode letterSpacingMode = LetterSpacingMode::Add;
    bool preserveWords = true;
    engine::Color color = engine::Color::White();
    std::vector<LineDescriptor> lineList;
    std::string text;
    engine::Rect bounds;
    float rotation = 0.0f; ///< Degrees; the layout does not apply it.
    bool quadBatchUpdateNeeded = true;
    bool meshUpdateNeeded = true;
    TextAnchorPosition anchor = TextAnchorPosition::UpperLeft;
    bool listening = false;
};

} // namespace octolane
