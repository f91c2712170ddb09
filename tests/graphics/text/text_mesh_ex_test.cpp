/*
 * Checks that a label component passes its settings on to its text renderer, and its material to
 * the mesh renderer on the same scene object. Each setting is read back from the label or from its
 * renderer straight after the setter, with no frame in between. The material is compared only
 * after Step() has run a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "graphics/text/text_mesh_ex.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class TextMeshes : public engine::testing::EngineTest {
protected:
    // Two calls give two separate labels with the same font and text, so they differ only by what
    // a test sets afterwards.
    TextMeshEx& Make() {
        auto& text = engine::SceneObject::Create("Label").AddComponent<TextMeshEx>();
        text.SetFont(&engine::Font::BuiltIn());
        text.SetText("ab");
        return text;
    }
};

TEST_F(TextMeshes, SettingsReachTheRendererAndACustomMaterialTheMeshRenderer) {
    TextMeshEx& text = Make();
    text.SetCharacterSize(0.5f);
    text.SetAlignement(TextAlignmentMode::Right);
    EXPECT_FLOAT_EQ(text.CharacterSize(), 0.5f);
    EXPECT_FLOAT_EQ(text.GetTextRenderer().Scale(), 0.5f);
    EXPECT_EQ(text.Alignement(), TextAlignmentMode::Right);
    EXPECT_EQ(text.GetTextRenderer().Alignment(), TextAlignmentMode::Right);
    text.SetLineMaxWidth(40);
    text.SetAnchor(TextAnchorPosition::LowerRight);
    text.SetLetterSpacing({2, 3});
    EXPECT_FLOAT_EQ(text.LineMaxWidth(), 40);
    EXPECT_FLOAT_EQ(text.GetTextRenderer().LineMaxWidth(), 40);
    // Zero has to be translated on its way to the renderer: taken literally it would be a width
    // that no glyph fits into.
    text.SetLineMaxWidth(0);
    EXPECT_FLOAT_EQ(text.GetTextRenderer().LineMaxWidth(), TextRenderer::NoWrap) << "0 means no wrapping";
    EXPECT_EQ(text.Anchor(), TextAnchorPosition::LowerRight);
    EXPECT_EQ(text.GetTextRenderer().Anchor(), TextAnchorPosition::LowerRight);
    EXPECT_EQ(text.LetterSpacing(), engine::Vector2(2, 3));
    EXPECT_EQ(text.GetTextRenderer().LetterSpacing(), engine::Vector2(2, 3));

    engine::Material& custom = engine::Material::Create("Sprites/Default", "Custom text");
    text.SetCustomMaterial(&custom);
    EXPECT_EQ(text.CustomMaterial(), &custom);
    Step();
    EXPECT_EQ(text.GetComponent<engine::MeshRenderer>()->SharedMaterial(), &custom);

    // The second label never gets a material set, so it must end up with one that is neither null
    // nor the first label's.
    TextMeshEx& plain = Make();
    Step();
    engine::Material* own = plain.GetComponent<engine::MeshRenderer>()->SharedMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &custom) << "without a custom material the font's own is used";
}

} // namespace
} // namespace octolane
