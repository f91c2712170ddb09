#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/resources/texture.h"

namespace engine {

/// A rectangle of a texture drawn as a flat picture: its pixel rectangle, its pivot (0..1 of the rectangle; the
/// centre by default) and how many pixels make one world unit.
class Sprite : public Asset {
public:
    static Sprite& Create(Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// A sprite of a whole image file; an SVG is drawn at the given height in pixels (its own size when 0). nullptr,
    /// with one error that names the file, when it cannot be read.
    static Sprite* Load(const std::filesystem::path& file, int svgHeight = 0, float pixelsPerUnit = 100.0f);
    /// The same, owned by the caller: the asset store, which loads "sprites/coin" from sprites/coin.svg or .png.
    static std::unique_ptr<Sprite> Read(const std::filesystem::path& file, int svgHeight = 0,
                                        float pixelsPerUnit = 100.0f);

    Texture2D* GetTexture() const { return texture.Get(); }
    Rect GetRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// World units, from its pixel size.
    Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    /// The UV rectangle of the sprite in its texture.
    Rect UvRect() const;

private:
    REFLECT_FRIEND(Sprite);

    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

} // namespace engine
