#include "engine/text/glyph_textures.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"
#include "engine/text/font.h"

namespace engine::GlyphTextures {

namespace {

constexpr const char* TextShader = "Sprites/Default";

struct AtlasTexture {
    const GlyphAtlas* atlas = nullptr;
    Ref<Texture2D> texture;
    Ref<Material> material;
    uint64_t version = 0;
};

RunLocal<std::vector<AtlasTexture>> textures;

void Upload(AtlasTexture& entry) {
    const GlyphAtlas& atlas = *entry.atlas;
    Texture2D& texture = *entry.texture;
    if (texture.Width() != atlas.width || texture.Height() != atlas.height) texture.Resize(atlas.width, atlas.height);
    std::vector<Color32> pixels(atlas.coverage.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {255, 255, 255, atlas.coverage[i]};
    texture.SetPixels32(pixels);
    texture.Apply();
    entry.version = atlas.version;
}

} // namespace

Material& MaterialFor(const GlyphAtlas& atlas) {
    std::vector<AtlasTexture>& entries = *textures;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const AtlasTexture& e) { return e.atlas == &atlas; });
    if (found != entries.end() && (!found->texture || !found->material)) {
        entries.erase(found);
        found = entries.end();
    }
    if (found == entries.end()) {
        AtlasTexture made;
        made.atlas = &atlas;
        made.texture = Texture2D::Create(atlas.width, atlas.height, TextureFormat::RGBA32, "Glyphs");
        made.material = Material::Create(TextShader, "Text");
        made.material->SetMainTexture(made.texture.Get());
        entries.push_back(made);
        found = entries.end() - 1;
    }
    if (found->version != atlas.version) Upload(*found);
    return *found->material;
}

} // namespace engine::GlyphTextures
