/*
 * Renders characters with FreeType into one atlas per font and hands out each glyph's metrics and
 * atlas coordinates. Names resolve through the run's FontStore, which shares one font among the
 * names that lead to the same file. A request renders a glyph it does not find and packs it into
 * the atlas; when there is no room, the atlas doubles and every glyph is packed again. That
 * changes coordinates given out earlier, so users must ask for them again on TextureRebuilt.
 * GetCharacterInfo only looks up, so RequestCharacters has to come first.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int InitialAtlasSize = 256;
constexpr int MaximumAtlasSize = 4096;
constexpr int GlyphPadding = 1; ///< Empty pixels around each glyph, so that bilinear sampling does not bleed.
constexpr int LargestGlyphSize = 512;

std::string NormalisedName(std::string_view name) {
    std::string result;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) result.push_back(static_cast<char>(std::tolower(c)));
    return result;
}

std::vector<std::filesystem::path> FontFolders() {
    return {std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content/common/fonts",
            "/usr/share/fonts/opentype/league-spartan", "/usr/share/fonts/truetype/liberation2",
            "/usr/share/fonts/truetype/liberation", "/usr/share/fonts"};
}

// A path to an existing file is taken as it is. Otherwise file stems are compared by their letters
// and digits in lower case, and an earlier folder wins over a later one. "League Spartan" becomes
// "leaguespartan"; in a folder without that stem, LeagueSpartan-Regular.ttf matches as
// "leaguespartanregular".
std::string FindFontFile(std::string_view name) {
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::path(name), error)) return std::string(name);
    std::string wanted = NormalisedName(name);
    if (wanted.empty()) return {};
    for (const std::filesystem::path& folder : FontFolders()) {
        if (!std::filesystem::is_directory(folder, error)) continue;
        std::vector<std::filesystem::path> files;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::string extension = it->path().extension().string();
            if (extension == ".ttf" || extension == ".otf") files.push_back(it->path());
        }
        // Directory order is unspecified; sorting keeps the choice between files with matching
        // stems the same from run to run.
        std::sort(files.begin(), files.end());
        for (const std::string& candidate : {wanted, wanted + "regular"})
            for (const std::filesystem::path& file : files)
                if (NormalisedName(file.stem().string()) == candidate) return file.string();
    }
    return {};
}

void SetPixelSize(FT_Face face, int size) { FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)); }

float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

} // namespace

struct Font::Face {
    FT_Face handle = nullptr;
    int currentSize = 0;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};

struct Font::Glyph {
    CharacterInfo info;
    /// Top row first, as the rasteriser gives it; held only until the glyph is in the atlas, which keeps its pixels.
    std::vector<uint8_t> bitmap;
    int width = 0;
    int height = 0;
    int atlasX = 0;
    int atlasY = 0;
};

/// The fonts of a run, by file and by every name they were asked for. Fonts are released with the run.
struct FontStore {
    FT_Library library = nullptr;
    std::vector<std::unique_ptr<Font>> fonts;
    std::map<std::string, Font*, std::less<>> byName;
    Event<Font&> textureRebuilt;

    FontStore() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
        World::AddStageHook(Stage::Teardown, [] { Store().Release(); });
    }
    ~FontStore() { Release(); }
    // Fonts go before the library, because closing a face needs the library that opened it.
    // Clearing the pointer lets the destructor run this again after the teardown hook has.
    void Release() {
        byName.clear();
        fonts.clear();
        if (library) FT_Done_FreeType(library);
        library = nullptr;
    }

    static FontStore& Store();

    Font* Open(const std::string& file) {
        for (const auto& font : fonts)
            if (font->file == file) return font.get();
        std::unique_ptr<Font> font(new Font());
        if (!library || !font->Open(file)) return nullptr;
        fonts.push_back(std::move(font));
        return fonts.back().get();
    }
};

namespace {
RunLocal<FontStore> store;
}

FontStore& FontStore::Store() { return *store; }

Font::Font() = default;
Font::~Font() = default;

bool Font::Open(const std::string& path) {
    face = std::make_unique<Face>();
    if (FT_New_Face(FontStore::Store().library, path.c_str(), 0, &face->handle) != 0) {
        // Face's destructor closes any handle that is not null, so a failed open must leave null.
        face->handle = nullptr;
        return false;
    }
    file = path;
    std::string family = face->handle->family_name ? face->handle->family_name : "Font";
    std::string style = face->handle->style_name ? face->handle->style_name : "";
    SetName(style.empty() || style == "Regular" ? family : family + " " + style);
    Rebuild(InitialAtlasSize, InitialAtlasSize);
    return true;
}

Font& Font::Load(std::string_view name) {
    FontStore& fonts = FontStore::Store();
    if (auto found = fonts.byName.find(name); found != fonts.byName.end()) return *found->second;
    Font* font = nullptr;
    if (std::string file = FindFontFile(name); !file.empty()) font = fonts.Open(file);
    if (!font) {
        Font& fallback = BuiltIn();
        Log::Error(fmt::format("There is no font \"{}\"; {} stands in for it", name, fallback.Name()));
        font = &fallback;
    }
    fonts.byName.emplace(name, font);
    return *font;
}

Font& Font::BuiltIn() {
    FontStore& fonts = FontStore::Store();
    if (auto found = fonts.byName.find(BuiltInName); found != fonts.byName.end()) return *found->second;
    Font* font = nullptr;
    if (std::string file = FindFontFile("LiberationSans-Regular"); !file.empty()) font = fonts.Open(file);
    if (!font) throw std::runtime_error("The built-in font (Liberation Sans) is not installed");
    fonts.byName.emplace(std::string(BuiltInName), font);
    return *font;
}

Event<Font&>& Font::TextureRebuilt() { return FontStore::Store().textureRebuilt; }

const Font::Glyph* Font::Find(char32_t character, int size, FontStyle style) const {
    auto found = index.find(GlyphKey(character, size, style));
    return found == index.end() ? nullptr : &glyphs[found->second];
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const {
    const Glyph* glyph = Find(character, SizeOrDefault(size), style);
    if (!glyph) return false;
    info = glyph->info;
    return true;
}

void Font::RequestCharacters(std::string_view text, int size, FontStyle style) {
    size = ClampedSize(size);
    // Request comes first in the loop's expression, so that it still runs for the remaining
    // characters after one has moved the atlas. The event waits for the loop's end, so listeners
    // hear one rebuild however often the atlas grew.
    bool moved = false;
    for (size_t offset = 0; offset < text.size();)
        moved = Request(Utf8::Next(text, offset), size, style) || moved;
    if (moved) TextureRebuilt().Raise(*this);
}

void Font::RequestCharacters(std::u32string_view characters, int size, FontStyle style) {
    size = ClampedSize(size);
    bool moved = false;
    for (char32_t c : characters)
        moved = Request(c, size, style) || moved;
    if (moved) TextureRebuilt().Raise(*this);
}

int Font::ClampedSize(int size) const { return std::clamp(SizeOrDefault(size), 1, LargestGlyphSize); }

// True only when the atlas grew, which is when earlier coordinates stop holding; a glyph that fits
// in free room moves nothing. Comparing widths is enough, since both sides double together.
bool Font::Request(char32_t character, int size, FontStyle style) {
    if (Find(character, size, style)) return false;
    const int width = atlas.width;
    return Rasterise(character, size, style) && atlas.width != width;
}

// The character fills the upper 32 bits, the size starts at bit 1 and bold is bit 0: size 20 in
// bold gives 41 in the lower half.
uint64_t Font::GlyphKey(char32_t character, int size, FontStyle style) {
    return (static_cast<uint64_t>(character) << 32) | (static_cast<uint64_t>(size) << 1) |
           (style == FontStyle::Bold ? 1u : 0u);
}

// Turns the font's design units into pixels: 1024 units at size 32, in a face of 2048 units per
// em, make 16.
float Font::Scaled(int units, int size) const {
    return static_cast<float>(units) * static_cast<float>(SizeOrDefault(size)) /
           static_cast<float>(face->handle->units_per_EM);
}

float Font::LineHeight(int size) const { return Scaled(face->handle->height, size); }

float Font::Ascender(int size) const { return Scaled(face->handle->ascender, size); }

bool Font::Rasterise(char32_t character, int size, FontStyle style) {
    Glyph glyph;
    if (!Render(character, size, style, glyph)) return false;
    ++rasterised;
    // Added before it is placed, because GrowAtlas packs whatever the list holds and must include
    // this one.
    glyphs.push_back(std::move(glyph));
    index.emplace(GlyphKey(character, size, style), glyphs.size() - 1);
    if (Place(glyphs.back(), PixelsOf(glyphs.back())) || GrowAtlas()) {
        // Assigning a fresh vector gives the memory back, and an empty bitmap is how GrowAtlas
        // knows that the pixels are in the atlas.
        glyphs.back().bitmap = std::vector<uint8_t>();
        return true;
    }
    Log::Error(fmt::format("The atlas of {} is full; a glyph is left out", Name()));
    index.erase(GlyphKey(character, size, style));
    glyphs.pop_back();
    return false;
}

bool Font::Render(char32_t character, int size, FontStyle style, Glyph& glyph) {
    FT_Face handle = face->handle;
    if (face->currentSize != size) {
        SetPixelSize(handle, size);
        face->currentSize = size;
    }
    // A character the font lacks gives index 0, the font's missing-glyph shape, so it still gets a
    // glyph.
    FT_UInt glyphIndex = FT_Get_Char_Index(handle, character);
    if (FT_Load_Glyph(handle, glyphIndex, FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = handle->glyph;
    FT_Pos advance = slot->advance.x;
    // The strength is a twentieth of the size but at least one pixel, in 64ths of a pixel: size 40
    // gives 128, two pixels, while size 12 is raised to 64.
    if (style == FontStyle::Bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // A heavier stroke grows the glyph by the strength on each side; the pen moves on by as much.
        FT_Pos strength = std::max<FT_Pos>(64, size * 64 / 20);
        FT_Outline_Embolden(&slot->outline, strength);
        advance += strength;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;

    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    // The next load reuses the slot, so the pixels are copied out. Pitch is the distance between
    // the slot's rows and can exceed the width.
    glyph.bitmap.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column)
            glyph.bitmap[(static_cast<size_t>(row) * static_cast<size_t>(glyph.width)) + static_cast<size_t>(column)] =
                slot->bitmap.buffer[row * slot->bitmap.pitch + column];
    CharacterInfo& info = glyph.info;
    info.character = character;
    info.size = size;
    info.style = style;
    // Bounds are relative to the pen on the baseline, with y upwards: a top of 10 and a height of
    // 13 put minY at -3, below the line.
    info.minX = slot->bitmap_left;
    info.maxX = slot->bitmap_left + glyph.width;
    info.maxY = slot->bitmap_top;
    info.minY = slot->bitmap_top - glyph.height;
    info.advance = static_cast<int>(std::lround(FromFixed(advance)));
    return true;
}

Font::GlyphPixels Font::PixelsOf(const Glyph& glyph) { return {glyph.bitmap.data(), glyph.width}; }

// A larger atlas takes every glyph again, in the order they came, copied from where it lay in the smaller one; a
// glyph not yet placed brings its own pixels.
bool Font::GrowAtlas() {
    if (atlas.width >= MaximumAtlasSize) return false;
    // Taking the pixels over keeps them alive while Rebuild clears the atlas. The sources are
    // worked out before any placing, because Place overwrites the atlasX and atlasY they come
    // from.
    const std::vector<uint8_t> smaller = std::move(atlas.coverage);
    const int smallerWidth = atlas.width;
    std::vector<GlyphPixels> sources;
    sources.reserve(glyphs.size());
    for (const Glyph& each : glyphs) {
        // A glyph without rows, such as a space, also has an empty bitmap, but there is nothing of
        // it to read from the atlas.
        if (!each.bitmap.empty() || each.height == 0) {
            sources.push_back(PixelsOf(each));
            continue;
        }
        // The top row lies highest, so reading goes downwards: with width 256, atlasY 1 and height
        // 10 it starts in row 10, at 2560 plus atlasX, and steps by -256.
        const size_t topRow = static_cast<size_t>(each.atlasY + each.height - 1) * static_cast<size_t>(smallerWidth);
        sources.push_back({smaller.data() + topRow + static_cast<size_t>(each.atlasX), -smallerWidth});
    }
    int width = atlas.width;
    int height = atlas.height;
    while (width < MaximumAtlasSize) {
        width *= 2;
        height *= 2;
        Rebuild(width, height);
        bool allPlaced = true;
        for (size_t i = 0; i < glyphs.size(); ++i)
            allPlaced = Place(glyphs[i], sources[i]) && allPlaced;
        if (allPlaced) return true;
    }
    return false;
}

// Empties the atlas and restarts packing at the bottom left; positions stored in glyphs are stale
// until each is placed again.
void Font::Rebuild(int width, int height) {
    atlas.width = width;
    atlas.height = height;
    atlas.coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    ++atlas.version;
    shelfX = 0;
    shelfY = 0;
    shelfHeight = 0;
}

bool Font::Place(Glyph& glyph, GlyphPixels pixels) {
    int cellWidth = glyph.width + 2 * GlyphPadding;
    int cellHeight = glyph.height + 2 * GlyphPadding;
    // A glyph 10 pixels wide takes a cell of 12; at shelfX 250 of 256 it would end at 262, so a
    // new shelf starts above the tallest cell of this one.
    if (shelfX + cellWidth > atlas.width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (cellWidth > atlas.width || shelfY + cellHeight > atlas.height) return false;
    glyph.atlasX = shelfX + GlyphPadding;
    glyph.atlasY = shelfY + GlyphPadding;
    shelfX += cellWidth;
    shelfHeight = std::max(shelfHeight, cellHeight);

    // Row 0 of the atlas is its bottom, so the glyph's top row goes highest.
    for (int row = 0; row < glyph.height; ++row) {
        int atlasRow = glyph.atlasY + glyph.height - 1 - row;
        std::copy_n(pixels.topRow + static_cast<ptrdiff_t>(row) * pixels.rowStep, glyph.width,
                    atlas.coverage.begin() + atlasRow * atlas.width + glyph.atlasX);
    }
    ++atlas.version;
    // Coordinates are fractions of the current atlas, padding left out, so growth changes them
    // even for a glyph whose pixel position stays the same.
    float w = static_cast<float>(atlas.width);
    float h = static_cast<float>(atlas.height);
    float left = static_cast<float>(glyph.atlasX) / w;
    float right = static_cast<float>(glyph.atlasX + glyph.width) / w;
    float bottom = static_cast<float>(glyph.atlasY) / h;
    float top = static_cast<float>(glyph.atlasY + glyph.height) / h;
    glyph.info.uvBottomLeft = {left, bottom};
    glyph.info.uvBottomRight = {right, bottom};
    glyph.info.uvTopLeft = {left, top};
    glyph.info.uvTopRight = {right, top};
    return true;
}

} // namespace engine
