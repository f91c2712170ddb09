/*
 * Builds sprites from a texture and a pixel rectangle, or from a whole image file. Load and the
 * registered asset loader both go through Read and differ in who owns the sprite: Load hands it to
 * the asset pool, the loader returns it to its caller. The texture behind a file's sprite belongs
 * to the pool either way.
 */
#include "engine/render/resources/sprite.h"

#include "engine/content/assets.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(Sprite, Asset) { FIELDS(texture, rect, pivot, pixelsPerUnit); }

namespace {

// Registers the loader during static initialization. It passes just the path, so an SVG comes in
// at its own size and 100 pixels make one unit.
const AssetLoaderRegistrar imageFiles{
    {&TypeOf<Sprite>(), {".svg", ".png"}, [](const AssetFile& file) -> std::unique_ptr<Asset> {
         return Sprite::Read(file.file);
     }}};

} // namespace

Sprite& Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite& sprite = AssetPool::Adopt(std::make_unique<Sprite>());
    sprite.SetName(texture.Name());
    sprite.texture = texture;
    sprite.rect = rect;
    sprite.pivot = pivot;
    // Zero, negative and NaN values become 100, because Size divides by this.
    sprite.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

Sprite* Sprite::Load(const std::filesystem::path& file, int svgHeight, float pixelsPerUnit) {
    std::unique_ptr<Sprite> sprite = Read(file, svgHeight, pixelsPerUnit);
    return sprite ? &AssetPool::Adopt(std::move(sprite)) : nullptr;
}

std::unique_ptr<Sprite> Sprite::Read(const std::filesystem::path& file, int svgHeight, float pixelsPerUnit) {
    Texture2D* texture = Texture2D::Load(file, svgHeight);
    if (!texture) return nullptr;
    // Uploads the pixels now if the GPU is ready, rather than at the first draw.
    texture->Apply();
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(texture->Name());
    sprite->texture = *texture;
    sprite->rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

// Divides pixels by the texture's size: the rectangle (32, 0, 32, 64) of a 128 by 64 texture gives
// (0.25, 0, 0.25, 1). Without a texture the whole UV square is returned.
Rect Sprite::UvRect() const {
    Texture2D* shown = texture.Get();
    if (!shown) return {0, 0, 1, 1};
    float w = static_cast<float>(shown->Width()), h = static_cast<float>(shown->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

} // namespace engine
