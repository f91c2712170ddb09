#include "engine/text/text_mesh.h"

#include "engine/core/run.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {

RunLocal<Event<Component&>> anyTextChanged;

/// Characters and lines a text has room for from its first layout, so that a counter that gains digits in play, or
/// a message that changes, lays out into room it has.
constexpr size_t KeptCharacters = 24;
constexpr size_t KeptLines = 4;

void KeepRoom(TextGeometry& geometry) {
    geometry.characters.reserve(KeptCharacters);
    geometry.vertices.reserve(KeptCharacters * 4);
    geometry.lines.reserve(KeptLines);
}

} // namespace

Event<Component&>& TextMesh::AnyTextChanged() { return *anyTextChanged; }

bool TextMesh::Update(std::string_view text, const TextSettings& settings, Color color, const Rect& rect,
                      float pixelsPerUnit, bool force) {
    Font& font = Font::Load(settings.font);
    bool same = text == builtText && settings == builtSettings && color == builtColor && rect == builtRect &&
                pixelsPerUnit == builtPixelsPerUnit && &font == builtFont;
    // Glyphs move when the atlas grows; other changes to it only add glyphs.
    uint64_t atlas = static_cast<uint64_t>(font.Atlas().width) * 4096 + static_cast<uint64_t>(font.Atlas().height);
    bool atlasMoved = builtAtlas != 0 && atlas != builtAtlas;
    if (same && !atlasMoved && !force) return false;
    KeepRoom(geometry);
    TextLayout::BuildInto(text, settings, color, font, rect, pixelsPerUnit, geometry);
    builtText = text;
    builtSettings = settings;
    builtColor = color;
    builtRect = rect;
    builtPixelsPerUnit = pixelsPerUnit;
    builtFont = &font;
    builtAtlas = atlas;
    ++version;
    return true;
}

} // namespace engine
