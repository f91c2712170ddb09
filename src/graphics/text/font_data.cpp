/*
 * Measures a font from sample letters and derives the line height from the results. The measures
 * build on each other, so their order matters.
 */
#include "graphics/text/font_data.h"

#include <cstdlib>

#include "engine/text/utf8.h"

namespace octolane {

namespace {

constexpr float LineSpacing = 1.1f; ///< Line height over font height.

float Height(const engine::CharacterInfo& info) { return static_cast<float>(std::abs(info.maxY - info.minY)); }

} // namespace

FontData::FontData(engine::Font& font) : font(font) { ComputeFontData(); }

void FontData::SetXHeightLetters(std::string_view value) {
    xHeightLetters = value;
    ComputeXHeight();
    // The descender height is measured against the x-height, so it has to follow any change of it.
    ComputeDescenderHeight();
}

void FontData::SetCapLetters(std::string_view value) {
    capLetters = value;
    ComputeCapHeight();
}

void FontData::SetDescenderLetters(std::string_view value) {
    descenderLetters = value;
    ComputeDescenderHeight();
}

void FontData::ComputeFontData() {
    // Glyph queries answer only for what the atlas holds; without the samples every measure would be 0.
    if (font) font->RequestCharacters(capLetters + xHeightLetters + descenderLetters);
    ComputeCapHeight();
    // Must run before the descender height, which subtracts xHeight. A "g" from -5 to 9 is 14
    // high; with an x-height of 9 that leaves 5.
    ComputeXHeight();
    ComputeDescenderHeight();
    // With a cap height of 14 and a descender height of 5 this gives 19 * 1.1 = 20.9.
    lineHeight = (capHeight + descenderHeight) * LineSpacing;
}

// Letters are tried in the order of the set, so the preferred samples stand first. An empty set
// gives false, and the measure that asked stays 0.
bool FontData::FirstPresent(std::string_view letters, engine::CharacterInfo& info) const {
    for (char32_t letter : engine::Utf8::Decode(letters))
        if (font->GetCharacterInfo(letter, info)) return true;
    return false;
}

void FontData::ComputeCapHeight() {
    capHeight = 0;
    engine::CharacterInfo info;
    if (font && FirstPresent(capLetters, info)) capHeight = Height(info);
}

void FontData::ComputeXHeight() {
    xHeight = 0;
    engine::CharacterInfo info;
    if (!font || !FirstPresent(xHeightLetters, info)) return;
    xHeight = Height(info);
    ascenderHeight = Height(info) - static_cast<float>(std::abs(info.minY));
}

void FontData::ComputeDescenderHeight() {
    descenderHeight = 0;
    engine::CharacterInfo info;
    if (font && FirstPresent(descenderLetters, info)) descenderHeight = Height(info) - xHeight;
}

} // namespace octolane
