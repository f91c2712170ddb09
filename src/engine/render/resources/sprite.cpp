#include "engine/render/resources/sprite.h"

#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(Sprite, Asset) { FIELDS(texture, rect, pivot, pixelsPerUnit); }

Sprite& Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite& sprite = AssetPool::Adopt(std::make_unique<Sprite>());
    sprite.SetName(texture.Name());
    sprite.texture = texture;
    sprite.rect = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

Sprite* Sprite::Load(const std::filesystem::path& file, int svgHeight, float pixelsPerUnit) {
    Texture2D* texture = Texture2D::Load(file, svgHeight);
    if (!texture) return nullptr;
    texture->Apply();
    Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return &Create(*texture, whole, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    Texture2D* shown = texture.Get();
    if (!shown) return {0, 0, 1, 1};
    float w = static_cast<float>(shown->Width()), h = static_cast<float>(shown->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

} // namespace engine
