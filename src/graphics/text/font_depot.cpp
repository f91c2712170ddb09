/*
 * Keeps one shared FontData per font, created on first request, and measures it again when the
 * font's texture is rebuilt.
 */
#include "graphics/text/font_depot.h"

#include "engine/core/log.h"

namespace octolane {

std::shared_ptr<FontData> FontDepot::GetData(engine::Font& font) {
    for (auto& [known, data] : fontData)
        if (known.Get() == &font) return data;
    return fontData.emplace_back(engine::Ref<engine::Font>(font), std::make_shared<FontData>(font)).second;
}

void FontDepot::OnWake() {
    // Waking twice must not add the handler twice, or each rebuild would be handled twice.
    if (listening) return;
    engine::Font::TextureRebuilt().Add(this, &FontDepot::FontTextureRebuilt);
    listening = true;
}

void FontDepot::OnDestroy() {
    Singleton<FontDepot>::OnDestroy();
    if (listening) engine::Font::TextureRebuilt().Remove(this, &FontDepot::FontTextureRebuilt);
    listening = false;
}

void FontDepot::FontTextureRebuilt(engine::Font& font) {
    for (auto& [known, data] : fontData) {
        if (known.Get() != &font) continue;
        engine::Log::Info("Found a rebuilt font : " + font.Name());
        // Updated in place, so everyone who holds the shared pointer sees the new measures.
        data->ComputeFontData();
    }
}

REFLECT(FontDepot, engine::Component) {}

} // namespace octolane
