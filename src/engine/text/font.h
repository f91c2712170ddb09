#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"

namespace engine {

enum class FontStyle { Normal, Bold };

/// Where one glyph of one size and style sits, in whole glyph pixels relative to the pen on the baseline (y up),
/// and where it lies in the font's atlas.
struct CharacterInfo {
    char32_t character = 0;
    int size = 0; ///< Glyph pixels of the em.
    FontStyle style = FontStyle::Normal;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;
};

/// The pixels of every glyph a font has been asked for: one byte of coverage a pixel, row 0 at the bottom.
struct GlyphAtlas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    uint64_t version = 0; ///< Counts every change of the pixels, for whoever uploads them.
};

/// An outline font read from a file, rasterised on request into one atlas. Queries never rasterise: whoever is about
/// to draw text asks for its characters first (RequestCharacters), and a request that has to rebuild the atlas, which
/// moves every glyph, announces it through TextureRebuilt.
class Font final : public Asset {
public:
    /// The font of that name ("League Spartan Black", "LiberationSans-Bold", a file path). A name that no font
    /// answers to gives one error naming it, and the built-in font.
    static Font& Load(std::string_view name);
    /// Liberation Sans, always there.
    static Font& BuiltIn();
    static constexpr std::string_view BuiltInName = "Liberation Sans";

    /// Raised with the font whose atlas was rebuilt; every glyph's UVs have changed.
    static Event<Font&>& TextureRebuilt();

    ~Font() override;

    /// Glyph pixels of the em that queries use when they name no size.
    int DefaultSize() const { return defaultSize; }
    const std::string& File() const { return file; }

    /// The glyph's metrics, when it has been requested in that size and style; false, leaving `info` alone, when it
    /// has not. A size of 0 or less means the default size.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;
    /// Puts the glyphs of the UTF-8 text into the atlas, in that size and style.
    void RequestCharacters(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal);
    void RequestCharacters(std::u32string_view characters, int size = 0, FontStyle style = FontStyle::Normal);

    /// Distance between baselines and height above the baseline, in glyph pixels of that size.
    float LineHeight(int size = 0) const;
    float Ascender(int size = 0) const;

    const GlyphAtlas& Atlas() const { return atlas; }
    /// Glyph rasterisations so far, for tests of what does not rasterise.
    uint64_t RasterisedCount() const { return rasterised; }

private:
    struct Face;
    struct Glyph;
    friend struct FontStore;

    Font();
    bool Open(const std::string& path);
    int SizeOrDefault(int size) const { return size > 0 ? size : defaultSize; }
    /// The size a request rasterises at: the default for none, within what the atlas takes.
    int ClampedSize(int size) const;
    /// Rasterises the glyph unless the atlas holds it; true when that grew the atlas, which moves every glyph.
    bool Request(char32_t character, int size, FontStyle style);
    /// A length in font units as glyph pixels of that size.
    float Scaled(int units, int size) const;
    static uint64_t GlyphKey(char32_t character, int size, FontStyle style);
    const Glyph* Find(char32_t character, int size, FontStyle style) const;
    /// Renders the glyph and places it in the atlas, growing the atlas when it is full.
    bool Rasterise(char32_t character, int size, FontStyle style);
    /// The glyph's coverage and metrics, as the font's outline gives them.
    bool Render(char32_t character, int size, FontStyle style, Glyph& glyph);
    /// Where a glyph's pixels are read from as it is placed: its top row, and the step from one row to the next.
    struct GlyphPixels {
        const uint8_t* topRow = nullptr;
        ptrdiff_t rowStep = 0;
    };
    /// A glyph's own pixels, while it holds them.
    static GlyphPixels PixelsOf(const Glyph& glyph);
    /// Puts the glyph's pixels on the atlas's current shelf, or on a new shelf; false when the atlas has no room.
    bool Place(Glyph& glyph, GlyphPixels pixels);
    /// Doubles the atlas until every glyph fits it again; false when it has reached its largest size.
    bool GrowAtlas();
    void Rebuild(int width, int height);

    std::unique_ptr<Face> face;
    std::vector<Glyph> glyphs;
    std::map<uint64_t, size_t> index; ///< Glyph key to its place in `glyphs`.
    GlyphAtlas atlas;
    std::string file;
    int defaultSize = 32; ///< Glyph pixels of the em.
    int shelfX = 0;       ///< Atlas pixels of the current shelf already taken, from the left.
    int shelfY = 0;       ///< Atlas row of the current shelf's bottom.
    int shelfHeight = 0;  ///< Atlas pixels of the tallest cell on the current shelf.
    uint64_t rasterised = 0;
};

} // namespace engine
