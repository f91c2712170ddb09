/*
 * Checks how skins become current and how they restyle a scene: materials, UI colours, replaced
 * objects, lighting and voxel colours. A manager holds the current skin, and UI graphics take
 * their colour from it when applied. The static replace helpers find their targets by a marker
 * component, here Restyled, and then change the renderer or graphic on the same object. Unsuitable
 * targets are reported in the log, so many tests check both the change and the message.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/image.h"
#include "graphics/skins/lighting_settings.h"
#include "graphics/skins/scene_skin.h"
#include "graphics/skins/scene_skin_manager.h"
#include "graphics/skins/skin_colored_ui_graphic.h"
#include "graphics/skins/ui_skin_colors.h"
#include "graphics/skins/voxel_material_color.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;
using engine::SceneObject;

/// A skin whose every UI colour is teal.
class TealSkin : public SceneSkin, public IUIColorProviderSkin {
public:
    Color UiColor() const override { return Teal; }
    // The requested name is ignored, so a graphic turns teal whichever colour it asks for.
    Color GetUISkinColor(UISkinColorName) const override { return Teal; }
    static constexpr Color Teal{0, 0.5f, 0.5f, 1};
};
REFLECT(TealSkin, SceneSkin) {}

/// Marks what a skin restyles.
class Restyled : public engine::Component {};
REFLECT(Restyled, engine::Component) {}

// Supplies a manager and marked renderers. Each call of Manager creates another manager, so a test
// that needs it again keeps the reference.
class Skins : public engine::testing::EngineTest {
protected:
    SceneSkinManager& Manager() { return SceneObject::Create("Skins").AddComponent<SceneSkinManager>(); }
    engine::MeshRenderer& Renderer(SceneObject& object, int materials) {
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        std::vector<engine::Material*> list;
        list.reserve(static_cast<size_t>(materials));
        // Every slot gets a material of its own, so a replacement in one slot can be told from the
        // others.
        for (int i = 0; i < materials; ++i)
            list.push_back(&engine::Material::Create("Standard"));
        renderer.SetSharedMaterials(list);
        // The marker makes the object a target for the helpers called with Restyled as their type.
        object.AddComponent<Restyled>();
        return renderer;
    }
};

TEST_F(Skins, ASkinBecomesCurrentOnlyUnderItsManager) {
    SceneSkinManager& manager = Manager();
    TealSkin& loose = SceneObject::Create("Loose").AddComponent<TealSkin>();
    // The skin has no manager above it, so applying it leaves the current skin null.
    loose.Apply();
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.CurrentAs<TealSkin>(), nullptr);
    EXPECT_TRUE(log.Contains("No current skin !"));
    TealSkin& child = SceneObject::Create("Child", &manager.Object().GetTransform()).AddComponent<TealSkin>();
    child.Apply();
    EXPECT_EQ(manager.Current(), &child);
    // Handing a skin to the manager directly works even for one outside its hierarchy.
    manager.Apply(loose);
    // The current skin can be asked for by an interface it implements; the comparison converts the
    // address of loose to that same base.
    EXPECT_EQ(manager.CurrentAs<IUIColorProviderSkin>(), &loose);
}

TEST_F(Skins, AUIGraphicTakesTheSkinColourTowardItsTint) {
    Manager().Apply(SceneObject::Create("Skin").AddComponent<TealSkin>());
    SceneObject& button = SceneObject::Create("Button");
    auto& image = button.AddComponent<engine::Image>();
    auto& colored = button.AddComponent<SkinColoredUIGraphic>();
    engine::TypeOf<SkinColoredUIGraphic>().FindField("alpha")->Set(&colored, 0.5f);
    colored.Apply();
    // The colour is the skin's, but the alpha is the component's 0.5 in place of the 1 that teal
    // carries.
    EXPECT_EQ(image.GetColor(), Color(0, 0.5f, 0.5f, 0.5f));
    engine::TypeOf<SkinColoredUIGraphic>().FindField("tint")->Set(&colored, Color(1, 0, 0, 1));
    colored.Apply();
    // A tint with alpha 1 hides the skin's colour completely, while the result keeps the alpha of
    // 0.5 from its own field.
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 0.5f));
}

TEST_F(Skins, MaterialsAreReplacedOnTheChannelsThatExist) {
    SceneObject& root = SceneObject::Create("Level");
    SceneObject& wall = SceneObject::Create("Wall", &root.GetTransform());
    wall.SetActive(false);
    engine::MeshRenderer& renderer = Renderer(wall, 2);
    engine::Material& brick = engine::Material::Create("Standard", "Brick");
    // The empty braces stand for no filter, and the last argument picks the material slot to
    // change.
    SceneSkin::ReplaceMaterialUnder<Restyled>(root, &brick, {}, 1);
    EXPECT_EQ(renderer.SharedMaterial(1), &brick) << "inactive objects too";
    // With two materials the valid channels are 0 and 1, so 2 is just past the end and -1 just
    // before the start. Both must leave slot 0 alone and log a message naming the object.
    for (int channel : {2, -1}) {
        engine::Material* before = renderer.SharedMaterial(0);
        SceneSkin::ReplaceMaterialUnder<Restyled>(root, &brick, {}, channel);
        EXPECT_EQ(renderer.SharedMaterial(0), before);
        EXPECT_TRUE(log.Contains("There is no channel " + std::to_string(channel) + " on materials of Wall"));
    }
    ExpectError("the material used as value for replacing is null");
    SceneSkin::ReplaceMaterialUnder<Restyled>(root, nullptr);
}

TEST_F(Skins, MaterialsAreReplacedOnTheAcceptedObjectsOfTheScene) {
    engine::MeshRenderer& wall = Renderer(SceneObject::Create("Wall"), 1);
    engine::MeshRenderer& kept = Renderer(SceneObject::Create("Kept"), 1);
    // Carries the marker without a renderer: the helper must report it and still handle the other
    // objects.
    SceneObject::Create("Bare").AddComponent<Restyled>();
    engine::Material* keptBefore = kept.SharedMaterial(0);
    engine::Material& brick = engine::Material::Create("Standard", "Brick");
    // The filter returns true for objects to change, so Wall and Bare are accepted and Kept is
    // passed over.
    SceneSkin::ReplaceMaterialInScene<Restyled>(
        &brick, [](const Restyled& restyled) { return restyled.Object().Name() != "Kept"; });
    EXPECT_EQ(wall.SharedMaterial(0), &brick);
    EXPECT_EQ(kept.SharedMaterial(0), keptBefore);
    EXPECT_TRUE(log.Contains("There is no renderer on Bare"));
    SceneSkin::ReplaceMaterialInScene<Restyled>(nullptr);
    EXPECT_TRUE(log.Contains("Material for replacing type Restyled is null"));
}

TEST_F(Skins, GraphicsUnderARootTakeTheColour) {
    SceneObject& root = SceneObject::Create("Menu");
    SceneObject& button = SceneObject::Create("Button", &root.GetTransform());
    auto& image = button.AddComponent<engine::Image>();
    button.AddComponent<Restyled>();
    // A marked object without a graphic is reported and doesn't stop the button from being
    // coloured.
    SceneObject::Create("Label", &root.GetTransform()).AddComponent<Restyled>();
    SceneSkin::ReplaceGraphicColorUnder<Restyled>(root, Color(1, 0, 0, 1));
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(log.Contains("Game object Label have no Graphic component"));
    // Blue differs from the red set above, so this check can't pass on the earlier call's result.
    SceneSkin::ReplaceGraphicColorUnder<Restyled>("Menu", Color(0, 0, 1, 1));
    EXPECT_EQ(image.GetColor(), Color(0, 0, 1, 1)) << "by path too";
}

TEST_F(Skins, ASceneObjectIsReplacedInItsPlace) {
    SceneObject& root = SceneObject::Create("Level");
    // Tree takes child index 0, which puts Rock, and later its replacement, at index 1.
    SceneObject::Create("Tree", &root.GetTransform());
    SceneObject::Create("Rock", &root.GetTransform()).GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject& boulder = SceneObject::Create("Boulder");
    boulder.SetActive(false);
    SceneSkin::ReplaceSceneObject("Level.Rock", &boulder);
    // The Step comes before the count, so a removal put off within the frame is over by then. Two
    // children mean that Rock was replaced and not merely joined.
    Step();
    ASSERT_EQ(root.GetTransform().ChildCount(), 2);
    engine::Transform& placed = root.GetTransform().GetChild(1);
    // Boulder was given no position of its own, so these coordinates must have come from Rock.
    EXPECT_EQ(placed.LocalPosition(), engine::Vector3(1, 2, 3));
    ExpectError("Scene game object Level.Cave not found");
    SceneSkin::ReplaceSceneObject("Level.Cave", &boulder);
}

TEST_F(Skins, LightingSnapshotsRoundTripAndNameTheirDifferences) {
    SceneObject& object = SceneObject::Create("Lighting");
    auto& lighting = object.AddComponent<LightingSettings>();
    // Starts with text in it to show that the comparison clears the message when nothing differs.
    std::string message = "stale";
    lighting.GetFromScene();
    EXPECT_FALSE(lighting.IsDifferentFromScene(message));
    EXPECT_EQ(message, "");
    engine::RenderSettings::Get().fogDensity += 0.5f;
    // Flipped, not set to a fixed value, so it differs from the snapshot whatever the scene
    // started with.
    engine::RenderSettings::Get().fog = !engine::RenderSettings::Get().fog;
    EXPECT_TRUE(lighting.IsDifferentFromScene(message));
    // The names follow the comparison's own order, not the order of the changes: fogDensity was
    // altered first but is listed second.
    EXPECT_EQ(message, "fog, fogDensity");
    lighting.ApplyToScene();
    EXPECT_FALSE(lighting.IsDifferentFromScene(message));

    // The same round trip under the settings' names.
    engine::RenderSettings::Get().fogDensity += 0.25f;
    // The new snapshot takes the place of the earlier one, so the raised density becomes the state
    // that counts as equal.
    lighting.GetFromSettings();
    EXPECT_FALSE(lighting.IsDifferentFromScene(message));
    engine::RenderSettings::Get().fogDensity += 0.25f;
    EXPECT_TRUE(lighting.IsDifferentFromScene(message));
    lighting.ApplyToSettings();
    EXPECT_FALSE(lighting.IsDifferentFromScene(message));
}

TEST_F(Skins, AVoxelColourGoesThroughAPropertyBlock) {
    SceneObject& object = SceneObject::Create("Voxel");
    object.SetActive(false);
    engine::MeshRenderer& renderer = Renderer(object, 1);
    auto& voxel = object.AddComponent<VoxelMaterialColor>();
    // Set while the object is inactive; the colour must have reached the renderer once the object
    // is activated.
    voxel.SetColor(Color::Red());
    object.SetActive(true);
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    // The override is held per renderer, so other renderers sharing the material would keep its
    // white.
    EXPECT_EQ(block.GetColor(engine::Shader::PropertyToId("_Color")), Color::Red());
    EXPECT_EQ(renderer.SharedMaterial()->GetColor(), Color::White()) << "the shared material is untouched";
}

} // namespace
} // namespace octolane
