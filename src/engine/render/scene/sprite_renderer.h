#pragma once

#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/scene/renderer.h"

namespace engine {

/// Draws a sprite as a quad in the object's x-y plane, tinted by a colour whose alpha fades it, with
/// "Sprites/Default" unless a material is set.
class SpriteRenderer : public Renderer {
public:
    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(SpriteRenderer);

    void Rebuild(const Sprite& shown);

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Ref<Mesh> quad;
    Ref<Sprite> builtFor;
    Color builtColor = Color::Clear();
    bool builtFlipX = false;
    bool builtFlipY = false;
    MaterialProperties textureBlock;
};

} // namespace engine
