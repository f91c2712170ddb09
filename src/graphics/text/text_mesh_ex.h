#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/resources/material.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "graphics/text/text_renderer.h"

namespace octolane {

/// Shows world-space text laid out by the framework's own `TextRenderer` on the object's mesh renderer; it
/// rebuilds only when it is about to be drawn, or when told to.
class TextMeshEx : public engine::Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value);
    /// 0 or less means no wrapping.
    float LineMaxWidth() const { return lineMaxWidth; }
    void SetLineMaxWidth(float value);
    TextAnchorPosition Anchor() const { return anchor; }
    void SetAnchor(TextAnchorPosition value);
    TextAlignmentMode Alignement() const { return alignment; }
    void SetAlignement(TextAlignmentMode value);
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value);
    engine::Font* GetFont() const { return font.Get(); }
    void SetFont(engine::Font* value);
    engine::Material* CustomMaterial() const { return customMaterial.Get(); }
    void SetCustomMaterial(engine::Material* value) { customMaterial = value; }
    engine::Vector2 LetterSpacing() const { return letterSpacing; }
    void SetLetterSpacing(engine::Vector2 value);
    LetterSpacingMode GetLetterSpacingMode() const { return letterSpacingMode; }
    void SetLetterSpacingMode(LetterSpacingMode value);

    TextRenderer& GetTextRenderer() { return textRenderer; }
    /// The height of the laid-out block, in local units.
    float Height();

    /// Pushes every setting into the renderer and rebuilds now.
    void ForceRecreate();
    void UpdateGeometry();

    void OnCreated() override;
    void OnWillRender() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(TextMeshEx);

    std::string text;
    float characterSize = 1.0f; ///< Local units per glyph pixel.
    float lineMaxWidth = 0.0f;  ///< Local units; 0 or less means no wrapping.
    TextAnchorPosition anchor = TextAnchorPosition::UpperLeft;
    TextAlignmentMode alignment = TextAlignmentMode::Left;
    engine::Color color = engine::Color::White();
    engine::Ref<engine::Font> font;
    engine::Ref<engine::Material> customMaterial;
    engine::Vector2 letterSpacing;
    LetterSpacingMode letterSpacingMode = LetterSpacingMode::Add;
    TextRenderer textRenderer;
    bool isInitialized = false;
};

} // namespace octolane
