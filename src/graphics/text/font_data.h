#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/text/font.h"

namespace octolane {

/// The vertical measures of a font that text layout needs, in glyph pixels of its default size, taken from sample
/// letters: the first letter of a set that the font's atlas holds decides.
class FontData {
public:
    explicit FontData(engine::Font& font);

    float CapHeight() const { return capHeight; }
    float XHeight() const { return xHeight; }
    float AscenderHeight() const { return ascenderHeight; }
    float DescenderHeight() const { return descenderHeight; }
    float LineHeight() const { return lineHeight; }
    float FontHeight() const { return capHeight + descenderHeight; }
    engine::Font* GetFont() const { return font.Get(); }

    // Writing a letter set re-measures what depends on it, but not the line height.
    const std::string& XHeightLetters() const { return xHeightLetters; }
    void SetXHeightLetters(std::string_view value);
    const std::string& CapLetters() const { return capLetters; }
    void SetCapLetters(std::string_view value);
    const std::string& DescenderLetters() const { return descenderLetters; }
    void SetDescenderLetters(std::string_view value);

    /// Every measure again, the line height included.
    void ComputeFontData();

private:
    /// The extents of the first letter of the set that the atlas holds.
    bool FirstPresent(std::string_view letters, engine::CharacterInfo& info) const;
    void ComputeCapHeight();
    void ComputeXHeight();
    void ComputeDescenderHeight();

    engine::Ref<engine::Font> font;
    std::string xHeightLetters = "xeaonsrcumvwz";
    std::string capLetters = "MNBDCEFKAGHIJLOPQRSTUVWXYZ";
    std::string descenderLetters = "gpqyj";
    float capHeight = 0.0f;       ///< Glyph pixels.
    float xHeight = 0.0f;         ///< Glyph pixels.
    float ascenderHeight = 0.0f;  ///< Glyph pixels.
    float descenderHeight = 0.0f; ///< Glyph pixels.
    float lineHeight = 0.0f;      ///< Glyph pixels.
};

} // namespace octolane
