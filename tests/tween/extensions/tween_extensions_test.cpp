/*
 * Checks the tween helpers for killing, material colours, composed motions and handle settings by
 * running them on a test object and reading the result at chosen times. The fixture adds two
 * builders, one for a plain move tween on a given owner and one for a material on a renderer.
 * Composed motions are sampled at the end of each of their steps, where the expected value is
 * exact or nearly so. Tween states are read through handles, which still answer after their tween
 * has been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_engine.h"
#include "tween/core/empty_timing_tween.h"
#include "tween/extensions/tween_extensions.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::Color;
using engine::TweenConfig;
using engine::TweenEngine;
using engine::TweenHandle;
using engine::Vector3;

class TweenExtensionsTest : public testing::TweenTest {
protected:
    // The owner is passed as a plain EngineObject, because the kill test depends on whether a
    // tween belongs to an object, a transform or another component.
    TweenHandle MoveTween(engine::EngineObject& target) {
        return TweenEngine::To(target, 1.0f, TweenConfig().Position({5, 0, 0}));
    }

    engine::Material& MaterialOf(engine::SceneObject& holder) {
        auto& renderer = holder.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(&engine::Material::Create("Standard"));
        return *renderer.GetMaterial();
    }
};

TEST_F(TweenExtensionsTest, KillAllTweeningWithRecursionEndsTheTweensOfObjectsTransformsAndMaterialsBelow) {
    engine::SceneObject& child = engine::SceneObject::Create("Child", &GetTransform());
    engine::SceneObject& grandchild = engine::SceneObject::Create("Grandchild", &child.GetTransform());
    TweenHandle killed[] = {MoveTween(*object), MoveTween(child.GetTransform()),
                            TweenExtensions::alphaTo(MaterialOf(grandchild), 1.0f, 0.0f)};
    // A tween owned by a renderer is neither on an object, a transform nor a material, so the
    // recursive kill must pass it by although its holder is in the tree.
    auto& other = grandchild.AddComponent<engine::MeshRenderer>();
    TweenHandle kept = MoveTween(other);
    EXPECT_EQ(TweenExtensions::getTweens(*object).size(), 1u);

    TweenExtensions::killAllTweening(*object);
    EXPECT_FALSE(killed[0].IsRunning());
    EXPECT_TRUE(killed[1].IsRunning()) << "without recursion the children keep theirs";

    TweenExtensions::killAllTweening(*object, RecurseOption::RecurseOnChildren);
    for (const TweenHandle& tween : killed)
        EXPECT_EQ(tween.State(), engine::TweenState::Destroyed);
    EXPECT_TRUE(kept.IsRunning());
}

TEST_F(TweenExtensionsTest, AMaterialAlphaTweenFadesALitEmissionToBlackBesideIt) {
    engine::Material& material = MaterialOf(*object);
    TweenExtensions::SetColor(material, {1, 0.5f, 0, 1});
    TweenHandle alpha = TweenExtensions::alphaTo(material, 0.5f, 0.0f);
    EXPECT_EQ(TweenEngine::TweensOf(material).size(), 1u) << "a black emission gets no tween";
    // Removes the first tween so that the count of 2 below comes from the second call alone: one
    // tween for the main colour and one for the emission.
    alpha.Destroy();

    TweenExtensions::SetEmissiveColor(material, {1, 0, 0, 1});
    TweenExtensions::alphaTo(material, 0.5f, 0.0f);
    EXPECT_EQ(TweenEngine::TweensOf(material).size(), 2u);
    Quarters(3);
    // Fading the main colour touches its alpha and keeps its RGB, whereas the emission goes to
    // black as a whole.
    EXPECT_EQ(TweenExtensions::GetColor(material), Color(1, 0.5f, 0, 0));
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(material), TweenExtensions::black);
}

TEST_F(TweenExtensionsTest, AMaterialAlphaFromTakesTheMainColoursRGBForAnyProperty) {
    engine::Material& material = MaterialOf(*object);
    TweenExtensions::SetColor(material, {0.2f, 0.4f, 0.6f, 1});
    TweenExtensions::SetEmissiveColor(material, {1, 1, 1, 1});
    TweenExtensions::alphaFrom(material, 1.0f, 0.5f, TweenExtensions::EmissionColorName);
    // The start value mixes two sources: RGB from the main colour and alpha from the argument,
    // even though the emission is the property being changed. The tween then returns to the
    // emission's own white.
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(material), Color(0.2f, 0.4f, 0.6f, 0.5f));
    Quarters(5);
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(material), Color(1, 1, 1, 1));
    EXPECT_EQ(TweenExtensions::GetRenderedColor(material), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(TweenExtensionsTest, AJellyOfTwoRepeatsSwingsInFiveShrinkingSteps) {
    TweenExtensions::AnimateJelly(GetTransform(), 1.0f, 2.0f, 2, EaseType::Linear);
    // x and y swing in opposite directions around a scale of 1 while z stays put. The swing is 1
    // in the first pair, 0.5 in the second, and the last step returns to rest.
    const Vector3 expected[] = {{2, 0, 1}, {0, 2, 1}, {1.5f, 0.5f, 1}, {0.5f, 1.5f, 1}, {1, 1, 1}};
    const int tenthsToEach[] = {2, 2, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        Tenths(tenthsToEach[i]);
        EXPECT_EQ(GetTransform().LocalScale(), expected[i]) << "step " << i;
    }
}

TEST_F(TweenExtensionsTest, ABounceGoesOutAndBackInHalfItsHalfDurationEachWayBounceCountTimes) {
    // The duration of 1 s covers one bounce, 0.5 s out and 0.5 s back, so two bounces take 2 s in
    // total.
    TweenHandle bounce = TweenExtensions::AnimateBounce(GetTransform(), 1.0f, {0, 2, 0}, engine::Space::Self, 2);
    for (int pass = 0; pass < 2; ++pass) {
        Quarters(2);
        EXPECT_EQ(GetTransform().LocalPosition(), Vector3(0, 2, 0));
        Quarters(2);
        EXPECT_EQ(GetTransform().LocalPosition(), Vector3(0, 0, 0));
    }
    EXPECT_FALSE(bounce.IsRunning());
}

TEST_F(TweenExtensionsTest, AnElasticSettleOvershootsSwingsBackAndEndsOnThePosition) {
    // The path goes from 0 to 10, which is 4 past the target, then to 4, which is 2 short, and
    // then to 6. Each leg takes 0.5 s, so the chain lasts 1.5 s with a duration argument of 1.
    TweenHandle chain = TweenExtensions::AnimateElastic(GetTransform(), 1.0f, {6, 0, 0}, engine::Space::World, 2);
    Step(3, 6); // 0.5 s: the first step ends past the target
    EXPECT_NEAR(GetTransform().Position().x, 10.0f, 1e-5f);
    Step(3, 6);
    EXPECT_NEAR(GetTransform().Position().x, 4.0f, 1e-5f);
    Step(3, 6);
    EXPECT_EQ(GetTransform().Position(), Vector3(6, 0, 0));
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(TweenExtensionsTest, ReplaceByDestroysTheFormerHandleAndHandsBackTheReplacement) {
    TweenHandle replacement = MoveTween(*object);
    // An empty former handle is accepted: there is nothing to destroy and the replacement comes
    // back running.
    EXPECT_EQ(TweenExtensions::ReplaceBy(TweenHandle(), replacement), replacement);
    TweenHandle next = MoveTween(*object);
    EXPECT_EQ(TweenExtensions::ReplaceBy(replacement, next), next);
    EXPECT_EQ(replacement.State(), engine::TweenState::Destroyed);
    EXPECT_TRUE(next.IsRunning());
}

TEST_F(TweenExtensionsTest, DestroyOnEndDestroysTheTargetAndNothingForAnUntargetedTween) {
    // The delay of 0.25 s and the move of 1 s end together at 1.25 s, which is why five quarters
    // are needed before the object is gone.
    TweenExtensions::destroyOnEnd(TweenExtensions::delays(MoveTween(*object), 0.25f));
    // This tween ends first and has no target, so its end must pass without destroying anything or
    // failing.
    TweenExtensions::destroyOnEnd(TweenUtils::createEmptyTween(0.25f));
    Quarters(5);
    EXPECT_FALSE(object);
}

TEST_F(TweenExtensionsTest, HandleSettersChainOnTheSameHandle) {
    // Each helper returns the handle it was given, so the nested calls run from the inside out and
    // set up one and the same tween.
    TweenHandle tween = TweenExtensions::timeUnscaled(TweenExtensions::eases(
        TweenExtensions::loops(MoveTween(*object), 3, engine::TweenLoopType::PingPong), EaseType::QuadIn));
    EXPECT_EQ(tween.Loops(), 3);
    EXPECT_EQ(tween.LoopType(), engine::TweenLoopType::PingPong);
    EXPECT_EQ(tween.GetEase(), EaseType::QuadIn);
    EXPECT_EQ(tween.UpdateType(), engine::TweenUpdateType::TimeScaleIndependentUpdate);
    // Kept for last because it overwrites the loop count of 3 checked above.
    EXPECT_EQ(TweenExtensions::loopsInfinitely(tween).Loops(), -1);
}

} // namespace
} // namespace octolane
