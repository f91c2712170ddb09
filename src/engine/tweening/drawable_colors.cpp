#include "engine/render/resources/material.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/tweening/color_tweens.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {
namespace {

// The engine's own drawables, so that colour and alpha tweens reach sprites, UI graphics and materials.
const bool registered = [] {
    TweenColors::Register(&SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
    TweenColors::Register(&Graphic::GetColor, &Graphic::SetColor);
    TweenColors::RegisterNamed<Material, Color, Color>(&Material::GetColor, &Material::SetColor);
    return true;
}();

} // namespace
} // namespace engine
