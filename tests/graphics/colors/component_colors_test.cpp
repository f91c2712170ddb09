/*
 * Runs the colour helpers against real sprite, text and material components and reads the colour
 * back after simulated time. Tweens last one second and are stepped in quarters of a second, a
 * little past their end, so that the final value is what gets compared. The material cases involve
 * no time: they write through a helper and read back through the material.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/material.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "graphics/colors/component_color_extensions.h"
#include "graphics/colors/material_utils.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;

class ComponentColors : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sprite = &engine::SceneObject::Create("Sprite").AddComponent<engine::SpriteRenderer>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    }
    // The second argument of Step is the number of steps in a second, so each step advances 0.25
    // s.
    void Quarters(int count) { Step(count, 4); }

    // Set in SetUp for each test; the scene object holds the component, and this is a plain
    // pointer to it.
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(ComponentColors, AnAbsoluteAlphaTweenEndsOnTheColourReadAtItsStart) {
    SpriteRendererExtensions::alphaTo(*sprite, 1, 1, false);
    Quarters(1);
    // Changes the colour a quarter of the way in but keeps the running alpha. The tween took its
    // end colour at the start, so this red must be gone when it finishes.
    sprite->SetColor({1, 0, 0, sprite->GetColor().a});
    Quarters(5);
    EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ComponentColors, ARelativeAlphaTweenOffsetsTheAlphaAlone) {
    for (bool from : {false, true}) {
        SCOPED_TRACE(from ? "alphaFrom" : "alphaTo");
        // The first round leaves the sprite at alpha 0.75, so the second needs the starting colour
        // restored.
        sprite->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
        if (from)
            SpriteRendererExtensions::alphaFrom(*sprite, 1, -0.5f, true);
        else
            SpriteRendererExtensions::alphaTo(*sprite, 1, 0.25f, true);
        if (from) EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, 0)) << "shown at once";
        Quarters(6);
        // The "to" form ends at 0.5 + 0.25 = 0.75. The "from" form starts at 0.5 - 0.5 = 0 and
        // returns to the 0.5 it found.
        EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, from ? 0.5f : 0.75f));
    }
}

TEST_F(ComponentColors, AlphaFromShowsTheAlphaAtOnceAndFadesBack) {
    SpriteRendererExtensions::alphaFrom(*sprite, 1, 0, false);
    EXPECT_FLOAT_EQ(SpriteRendererExtensions::GetAlpha(*sprite), 0);
    Quarters(2);
    // Halfway through, the exact alpha depends on the easing, so the test asks just that the fade
    // has begun.
    EXPECT_GT(sprite->GetColor().a, 0);
    Quarters(4);
    EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(ComponentColors, AWorldTextTweensItsAlphaAndColour) {
    auto& text = engine::SceneObject::Create("Label").AddComponent<engine::WorldText>();
    text.SetColor({1, 1, 1, 1});
    SdfTextExtensions::alphaTo(text, 1, 0.5f, true);
    Quarters(6);
    // 1 + 0.5 = 1.5: a relative tween doesn't clamp alpha to 1.
    EXPECT_EQ(text.GetColor(), Color(1, 1, 1, 1.5f));
    SdfTextExtensions::colorTo(text, 1, {0, 0, 1, 1}, false);
    Quarters(6);
    EXPECT_EQ(text.GetColor(), Color(0, 0, 1, 1));
}

TEST_F(ComponentColors, MaterialAlphaReachesOnlyALitEmission) {
    struct Case {
        Color emission;
        float emissionAlphaAfter;
    } cases[] = {{{0, 0, 0, 1}, 1}, {{0, 0, 0, 0}, 0.25f}, {{1, 0.5f, 0, 1}, 0.25f}};
    for (const Case& c : cases) {
        engine::Material& material = engine::Material::Create("Standard");
        material.SetColor("_EmissionColor", c.emission);
        MaterialExtensions::SetAlpha(material, 0.25f, "_Color");
        EXPECT_FLOAT_EQ(material.GetColor().a, 0.25f);
        EXPECT_FLOAT_EQ(material.GetColor("_EmissionColor").a, c.emissionAlphaAfter);
    }
}

TEST_F(ComponentColors, MaterialIdsNameTheStandardProperties) {
    engine::Material& material = engine::Material::Create("Standard");
    // Writing by id and reading by name shows that both reach the same property; different values
    // would reveal swapped ids.
    material.SetFloat(MaterialUtils::MetallicNameId(), 0.25f);
    material.SetFloat(MaterialUtils::GlossinessNameId(), 0.75f);
    material.SetColor(MaterialUtils::ColorNameId(), Color::Red());
    EXPECT_FLOAT_EQ(material.GetFloat("_Metallic"), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(material.GetColor("_Color"), Color::Red());
}

TEST_F(ComponentColors, CopyFromTakesLookAndOrder) {
    auto& copy = engine::SceneObject::Create("Copy").AddComponent<engine::SpriteRenderer>();
    // One axis is flipped and the other left alone, so a copy that mixed up the axes would fail.
    sprite->SetFlipY(true);
    sprite->SetSortingOrder(7);
    SpriteRendererExtensions::CopyFrom(copy, *sprite);
    EXPECT_EQ(copy.GetColor(), sprite->GetColor());
    EXPECT_TRUE(copy.FlipY());
    EXPECT_FALSE(copy.FlipX());
    EXPECT_EQ(copy.SortingOrder(), 7);
}

} // namespace
} // namespace octolane
