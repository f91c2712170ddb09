#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "graphics/skins/ui_skin_colors.h"

namespace octolane {

/// Tints the UI graphic on its object with a named colour of the current skin, moved toward a tint.
class SkinColoredUIGraphic : public engine::Component {
public:
    void Apply();
    /// The colour moved toward the tint by the tint's alpha, shown at `alpha`.
    void Apply(engine::Color color);
    static engine::Color GetRGBBlendByFactor(engine::Color a, engine::Color b, float factor);

private:
    REFLECT_FRIEND(SkinColoredUIGraphic);

    UISkinColorName colorName = UISkinColorName::Primary;
    engine::Color tint{1, 1, 1, 0}; ///< Blend target; its alpha is the blend factor.
    float alpha = 1.0f;             ///< 0..1.
};

} // namespace octolane
