#include "engine/text/glyph_textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"
#include "engine/text/font.h"

namespace engine {

/// An atlas as the GPU samples it: one channel of coverage, read as white with that alpha. It keeps no pixels of
/// its own, since the atlas holds them, and uploads them whenever the atlas has changed since the last upload.
class GlyphTexture final : public Texture {
public:
    GlyphTexture() = default;
    explicit GlyphTexture(const GlyphAtlas& shown) : atlas(&shown) { SetName("Glyphs"); }

    /// Takes the atlas's size and uploads its pixels if they changed.
    void Refresh() {
        width = std::max(atlas->width, 1);
        height = std::max(atlas->height, 1);
        GpuTexture();
    }

    uint32_t GpuTexture() override {
        if (!gpu::Ready() || !atlas) return 0;
        if (gpuTexture && gpuContext != gpu::ContextId()) gpuTexture = 0; // made by a context that is gone
        if (!gpuTexture) {
            gpuTexture = gpu::NewTexture();
            gpuContext = gpu::ContextId();
            uploaded.reset();
        }
        if (uploaded != atlas->version) Upload();
        return gpuTexture;
    }

private:
    void Upload() {
        glBindTexture(GL_TEXTURE_2D, gpuTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas->width, atlas->height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas->coverage.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        ApplySampling();
        uploaded = atlas->version;
    }

    const GlyphAtlas* atlas = nullptr;
    std::optional<uint64_t> uploaded; ///< The atlas's version that the GPU holds; none before the first upload.
};

REFLECT(GlyphTexture, Texture) {}

namespace GlyphTextures {
namespace {

constexpr const char* TextShader = "Sprites/Default";

struct AtlasTexture {
    const GlyphAtlas* atlas = nullptr;
    Ref<GlyphTexture> texture;
    Ref<Material> material;
};

RunLocal<std::vector<AtlasTexture>> textures;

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
        made.texture = AssetPool::Adopt(std::make_unique<GlyphTexture>(atlas));
        made.material = Material::Create(TextShader, "Text");
        made.material->SetMainTexture(made.texture.Get());
        entries.push_back(made);
        found = entries.end() - 1;
    }
    found->texture->Refresh();
    return *found->material;
}

} // namespace GlyphTextures
} // namespace engine
