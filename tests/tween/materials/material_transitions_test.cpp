/*
 * Blends whole materials and single material colours over stepped frames and checks the start, the
 * middle and the exact end. Look builds materials that differ in colour, emission and metallic
 * value, so one transition can be checked on three properties.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/shader.h"
#include "engine/render/resources/texture.h"
#include "tween/extensions/color_tweens.h"
#include "tween/materials/material_transitions.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Material;

/// Runs the material routine, as a caller's component does.
class Painter : public engine::Component {};
REFLECT(Painter, engine::Component) {}

class MaterialTransitions : public testing::TweenTest {
protected:
    Material& Look(Color color, Color emission, float metallic, std::string_view shader = "Standard") {
        Material& material = Material::Create(shader);
        material.SetColor("_Color", color);
        material.SetColor("_EmissionColor", emission);
        material.SetFloat("_Metallic", metallic);
        return material;
    }
};

TEST_F(MaterialTransitions, AWholeMaterialTweenSwitchesTexturesAtOnceAndBlendsTheRest) {
    Material& result = Look({0, 0, 0, 1}, {0, 0, 0, 1}, 0);
    Material& target = Look({1, 1, 1, 1}, {1, 0, 0, 1}, 1);
    // Only the target is given a map, so finding the same texture on the result shows that it was
    // handed over.
    target.SetTexture("_EmissionMap", &engine::Texture2D::Create(2, 2));
    MaterialTweenParameters transition;
    transition.to = target;
    transition.duration = 1;
    transition.delay = 0.5f;
    transition.CreateAndStartTween(result);
    EXPECT_EQ(result.GetTexture("_EmissionMap"), target.GetTexture("_EmissionMap")) << "before the delay";
    // One second in, the half-second delay has left half a second of the one-second blend: black
    // to white stands at 0.5, and so does metallic from 0 to 1.
    Quarters(4);
    EXPECT_EQ(result.GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(result.GetFloat("_Metallic"), 0.5f);
    Quarters(2);
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(result), Color(1, 0, 0, 1));
}

// The result starts grey, a colour found in neither look. Grey left in place shows that the
// mismatched shader was ignored, and black right after the second start shows that the blend
// begins at look a and not at the result's own colour.
TEST_F(MaterialTransitions, TheRoutineEndsExactlyOnTheSecondLookAndIgnoresOtherShaders) {
    auto& painter = object->AddComponent<Painter>();
    Material& a = Look({0, 0, 0, 1}, {0, 0, 0, 1}, 0);
    Material& b = Look({1, 0.5f, 0, 1}, {0, 1, 0, 1}, 0.75f);
    Material& result = Look({0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, 0);
    Material& other = Look({1, 1, 1, 1}, {1, 1, 1, 1}, 1, "Sprites/Default");

    painter.StartRoutine(MaterialCoroutines::AnimateTransition(0.5f, result, a, other));
    EXPECT_EQ(result.GetColor("_Color"), Color(0.2f, 0.2f, 0.2f, 1));

    painter.StartRoutine(MaterialCoroutines::AnimateTransition(0.5f, result, a, b));
    EXPECT_EQ(result.GetColor("_Color"), Color(0, 0, 0, 1)) << "shown at factor 0 at once";
    // Six frames of 1/13 s make 0.46 s and seven make 0.54 s, so the last frame passes the 0.5 s
    // duration and the factor must stop at 1 for the exact values below.
    Step(7, 13); // frames that do not divide the duration
    EXPECT_EQ(result.GetColor("_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(result), Color(0, 1, 0, 1));
    EXPECT_EQ(result.GetFloat("_Metallic"), 0.75f);
}

// The second start drives another property, yet it still ends the first tween: the record holds
// one run, not one for each property.
TEST_F(MaterialTransitions, AColourRecordHoldsOneTweenAndDoesNotOvershoot) {
    Material& material = Look({0, 0, 0, 1}, {0, 0, 0, 1}, 0);
    MaterialColorTween record;
    record.to = {1, 0, 0, 1};
    record.duration = 0.5f;
    record.ease = EaseType::BackOut;
    engine::TweenHandle first = record.Start(material);
    record.Start(material, engine::Shader::PropertyToId("_EmissionColor"));
    EXPECT_EQ(first.State(), engine::TweenState::Destroyed);
    for (int i = 0; i < 5; ++i) {
        Tenths(1);
        EXPECT_LE(TweenExtensions::GetEmissiveColor(material).r, 1.0f);
    }
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(material), Color(1, 0, 0, 1));
}

} // namespace
} // namespace octolane
