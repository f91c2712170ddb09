#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/run.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine::TextLayout {
namespace {

constexpr int LargestPixelSize = 512;
/// What texts change to in play: counters, scores, timers and their signs.
constexpr std::string_view ChangingCharacters = "0123456789+-.,:/%x";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\t'; }
bool IsBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

/// What the layout needs of one character: its style, and its glyph's metrics in units.
struct Placed {
    StyledCharacter styled;
    CharacterInfo glyph;
    bool hasGlyph = false;
    float scale = 1; ///< Units a glyph pixel.
    float Advance() const { return hasGlyph ? static_cast<float>(glyph.advance) * scale : 0; }
};

FontStyle StyleOf(const StyledCharacter& c) { return c.bold ? FontStyle::Bold : FontStyle::Normal; }

float UsablePixelsPerUnit(float pixelsPerUnit) {
    return pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1;
}

/// The glyph pixel size at which a font size of that many units is drawn.
int PixelSize(float size, float pixelsPerUnit) {
    float pixels = size * pixelsPerUnit;
    if (!(pixels >= 1)) return 1;
    return std::min(LargestPixelSize, static_cast<int>(std::lround(pixels)));
}

/// Asks the font for the glyph of every character, in the size it is drawn at.
void Request(const std::vector<StyledCharacter>& styled, Font& font, float pixelsPerUnit) {
    for (const StyledCharacter& c : styled)
        if (!IsBreak(c.character))
            font.RequestCharacters(std::u32string_view(&c.character, 1), PixelSize(c.size, pixelsPerUnit), StyleOf(c));
}

void Measure(const std::vector<StyledCharacter>& styled, Font& font, float pixelsPerUnit, std::vector<Placed>& placed) {
    placed.assign(styled.size(), {});
    // Ask for all glyphs before reading any, so that a rebuild during the requests leaves no stale UVs behind.
    Request(styled, font, pixelsPerUnit);
    for (size_t i = 0; i < styled.size(); ++i) {
        Placed& p = placed[i];
        p.styled = styled[i];
        int pixels = PixelSize(p.styled.size, pixelsPerUnit);
        p.scale = p.styled.size / static_cast<float>(pixels);
        p.hasGlyph = !IsBreak(p.styled.character) &&
                     font.GetCharacterInfo(p.styled.character, p.glyph, pixels, StyleOf(p.styled));
    }
}

/// Splits the characters into lines of [first, end) at breaks, and at the width when wrapping.
void BreakLines(const std::vector<Placed>& placed, bool wrap, float width, std::vector<std::pair<int, int>>& lines) {
    lines.clear();
    int first = 0;
    int lastSpace = -1;
    float x = 0;
    int count = static_cast<int>(placed.size());
    for (int i = 0; i < count; ++i) {
        const Placed& p = placed[static_cast<size_t>(i)];
        char32_t c = p.styled.character;
        if (IsBreak(c)) {
            lines.emplace_back(first, i + 1);
            // "\r\n" is one break.
            if (c == U'\r' && i + 1 < count && placed[static_cast<size_t>(i) + 1].styled.character == U'\n') ++i;
            lines.back().second = i + 1;
            first = i + 1;
            lastSpace = -1;
            x = 0;
            continue;
        }
        if (IsSpace(c)) {
            lastSpace = i;
            x += p.Advance();
            continue;
        }
        float right = x + (p.hasGlyph ? static_cast<float>(p.glyph.maxX) * p.scale : 0);
        if (wrap && i > first && right > width + 1e-3f) {
            int end = lastSpace > first ? lastSpace + 1 : i;
            lines.emplace_back(first, end);
            first = end;
            lastSpace = -1;
            x = 0;
            for (int j = first; j < i; ++j)
                x += placed[static_cast<size_t>(j)].Advance();
        }
        x += p.Advance();
    }
    lines.emplace_back(first, count);
}

/// The lists of one layout in progress, kept between layouts for their room. A layout can begin inside another (the
/// glyph requests tell listeners that the atlas was rebuilt), so each depth has its own.
struct Scratch {
    std::vector<StyledCharacter> styled;
    std::vector<Placed> placed;
    std::vector<std::pair<int, int>> ranges;
};

/// Characters a scratch has room for from the start, more than any text of a level shows, so that a longer text in
/// play lays out in room that is there.
constexpr size_t ScratchCharacters = 256;

std::unique_ptr<Scratch> MadeScratch() {
    auto made = std::make_unique<Scratch>();
    made->styled.reserve(ScratchCharacters);
    made->placed.reserve(ScratchCharacters);
    made->ranges.reserve(ScratchCharacters / 8);
    return made;
}

struct ScratchDepths {
    std::vector<std::unique_ptr<Scratch>> depths;
    size_t inUse = 0;
};

RunLocal<ScratchDepths> scratch;

/// Holds the scratch of the next depth for as long as it lives.
class ScratchLease {
public:
    ScratchLease() : all(*scratch) {
        if (all.inUse == all.depths.size()) all.depths.push_back(MadeScratch());
        lists = all.depths[all.inUse++].get();
    }
    ~ScratchLease() { --all.inUse; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    Scratch& operator*() const { return *lists; }

private:
    ScratchDepths& all;
    Scratch* lists = nullptr;
};

/// The lines of the ranges, with their widths and heights; each baseline is measured from the line's top, for now.
float MeasureLines(const std::vector<Placed>& placed, const std::vector<std::pair<int, int>>& ranges,
                   const TextSettings& settings, Font& font, float pixelsPerUnit, std::vector<TextLine>& lines) {
    float totalHeight = 0;
    for (const auto& [first, end] : ranges) {
        // A line is as tall as the largest size on it.
        float size = settings.fontSize;
        for (int i = first; i < end; ++i)
            size = std::max(size, placed[static_cast<size_t>(i)].styled.size);
        int pixels = PixelSize(size, pixelsPerUnit);
        float unitsPerPixel = size / static_cast<float>(pixels);
        TextLine line;
        line.firstCharacter = first;
        line.characterCount = end - first;
        line.height = font.LineHeight(pixels) * unitsPerPixel * settings.lineSpacing;
        line.baseline = font.Ascender(pixels) * unitsPerPixel;
        float pen = 0;
        for (int i = first; i < end; ++i) {
            const Placed& p = placed[static_cast<size_t>(i)];
            pen += p.Advance();
            if (!IsSpace(p.styled.character) && !IsBreak(p.styled.character)) line.width = pen;
        }
        totalHeight += line.height;
        lines.push_back(line);
    }
    return totalHeight;
}

/// Sets one character and its quad, with its pen on the line's baseline.
void PlaceCharacter(const Placed& p, int index, int line, float pen, float baseline, bool cutOff,
                    TextGeometry& geometry) {
    TextCharacter& character = geometry.characters[static_cast<size_t>(index)];
    character.character = p.styled.character;
    character.line = line;
    character.vertexIndex = index * 4;
    character.size = p.styled.size;
    character.color = Color32(p.styled.color);
    bool drawn = p.hasGlyph && p.glyph.maxX > p.glyph.minX && p.glyph.maxY > p.glyph.minY;
    character.isVisible = drawn && !cutOff;
    Vector2 min{pen, baseline};
    Vector2 max = min;
    if (drawn) {
        min = {pen + static_cast<float>(p.glyph.minX) * p.scale, baseline + static_cast<float>(p.glyph.minY) * p.scale};
        max = {pen + static_cast<float>(p.glyph.maxX) * p.scale, baseline + static_cast<float>(p.glyph.maxY) * p.scale};
    }
    TextVertex* quad = &geometry.vertices[static_cast<size_t>(index) * 4];
    quad[0] = {{min.x, min.y, 0}, p.glyph.uvBottomLeft, character.color};
    quad[1] = {{min.x, max.y, 0}, p.glyph.uvTopLeft, character.color};
    quad[2] = {{max.x, max.y, 0}, p.glyph.uvTopRight, character.color};
    quad[3] = {{max.x, min.y, 0}, p.glyph.uvBottomRight, character.color};
}

/// Places the measured lines in the rectangle by the alignment, and every character along its line.
void PlaceLines(const std::vector<Placed>& placed, const TextSettings& settings, const Rect& rect, float totalHeight,
                TextGeometry& geometry) {
    Vector2 alignment = AnchorFraction(settings.alignment);
    float top = rect.YMax() - (rect.height - totalHeight) * alignment.y;
    geometry.characters.resize(placed.size());
    geometry.vertices.resize(placed.size() * 4);
    for (size_t l = 0; l < geometry.lines.size(); ++l) {
        TextLine& line = geometry.lines[l];
        line.baseline = top - line.baseline;
        bool cutOff =
            settings.verticalOverflow == VerticalOverflow::Truncate && l > 0 && top - line.height < rect.y - 1e-3f;
        top -= line.height;
        float pen = rect.x + (rect.width - line.width) * alignment.x;
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            const Placed& p = placed[static_cast<size_t>(i)];
            PlaceCharacter(p, i, static_cast<int>(l), pen, line.baseline, cutOff, geometry);
            pen += p.Advance();
        }
    }
}

/// A text that is empty or holds a digit is a counter, a timer or a score, whose digits change in play; a title's
/// glyphs at its large size are not worth an atlas of digits it will never show.
bool MayShowNumbers(std::string_view text) {
    return text.empty() || std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void RequestGlyphs(std::string_view text, const TextSettings& settings, Color color, Font& font, float pixelsPerUnit) {
    pixelsPerUnit = UsablePixelsPerUnit(pixelsPerUnit);
    const ScratchLease lease;
    Scratch& lists = *lease;
    RichText::ParseInto(text, color, settings.fontSize, settings.bold, settings.richText, lists.styled);
    Request(lists.styled, font, pixelsPerUnit);
    if (MayShowNumbers(text))
        font.RequestCharacters(ChangingCharacters, PixelSize(settings.fontSize, pixelsPerUnit),
                               settings.bold ? FontStyle::Bold : FontStyle::Normal);
}

TextGeometry Build(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
                   float pixelsPerUnit) {
    TextGeometry geometry;
    BuildInto(text, settings, color, font, rect, pixelsPerUnit, geometry);
    return geometry;
}

void BuildInto(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
               float pixelsPerUnit, TextGeometry& geometry) {
    pixelsPerUnit = UsablePixelsPerUnit(pixelsPerUnit);
    const ScratchLease lease;
    Scratch& lists = *lease;
    RichText::ParseInto(text, color, settings.fontSize, settings.bold, settings.richText, lists.styled);
    Measure(lists.styled, font, pixelsPerUnit, lists.placed);
    BreakLines(lists.placed, settings.wrap, rect.width, lists.ranges);
    geometry.lines.clear();
    geometry.characters.clear();
    geometry.vertices.clear();
    float totalHeight = MeasureLines(lists.placed, lists.ranges, settings, font, pixelsPerUnit, geometry.lines);
    PlaceLines(lists.placed, settings, rect, totalHeight, geometry);
    float widest = 0;
    for (const TextLine& line : geometry.lines)
        widest = std::max(widest, line.width);
    geometry.preferredSize = {widest, totalHeight};
    geometry.edgeColor = settings.edgeColor;
    geometry.edgeWidth = settings.edgeColor.a > 0 ? std::max(0.0f, settings.edgeSize) * settings.fontSize : 0;
}

} // namespace engine::TextLayout
