/*
 * Colours a UI graphic from the current skin: the manager's skin is asked for the colour named by
 * colorName, which is then blended with the tint and set on the graphic.
 */
#include "graphics/skins/skin_colored_ui_graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/graphic.h"
#include "graphics/colors/color_extensions.h"
#include "graphics/skins/scene_skin_manager.h"

namespace octolane {

void SkinColoredUIGraphic::Apply() {
    SceneSkinManager* manager = SceneSkinManager::Instance();
    if (!manager) return;
    // A skin that does not implement the colour interface gives nullptr, and the graphic then
    // keeps its present colour.
    if (auto* skin = manager->CurrentAs<IUIColorProviderSkin>()) Apply(skin->GetUISkinColor(colorName));
}

void SkinColoredUIGraphic::Apply(engine::Color color) {
    auto* graphic = Object().GetComponent<engine::Graphic>();
    if (!graphic) return;
    // The tint's alpha acts only as the blend factor; the opacity comes from the alpha field.
    graphic->SetColor(ColorExtensions::WithAlpha(GetRGBBlendByFactor(color, tint, tint.a), alpha));
}

engine::Color SkinColoredUIGraphic::GetRGBBlendByFactor(engine::Color a, engine::Color b, float factor) {
    return ColorExtensions::GetRGBBlendByFactor(a, b, factor);
}

REFLECT_ENUM(UISkinColorName, Primary, Secondary, Tertiary, Highlight, Hint, Notify, Light, Medium, Dark, Front, Middle,
             Back)
REFLECT(SkinColoredUIGraphic, engine::Component) { FIELDS(colorName, tint, alpha); }

} // namespace octolane
