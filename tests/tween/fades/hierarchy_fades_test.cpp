/*
 * Builds small object hierarchies of sprites, images, canvas groups and mesh renderers and checks
 * which pieces a fade reaches, what handle it returns and what happens at its end. The tests start
 * from the fixture's object, hang children below it and step time between the checks. A
 * half-second fade is mostly given three quarters of a second, so its last frame and its end
 * action are over before the check. The same request behaves differently from one group of
 * extensions to another, above all for a zero duration or an object with nothing to fade.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "tween/extensions/color_tweens.h"
#include "tween/fades/canvas_group_extensions.h"
#include "tween/fades/component_fades.h"
#include "tween/fades/hierarchy_fades.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::TweenHandle;

/// A component marked for the quick canvas-group fades.
class FadeablePanel : public engine::Component, public IFadeableCanvasGroup {};
REFLECT(FadeablePanel, engine::Component) {}

class HierarchyFades : public testing::TweenTest {
protected:
    SceneObject& Child(SceneObject& parent, const char* name = "Child") {
        return SceneObject::Create(name, &parent.GetTransform());
    }
    // The sprite is white, so a test that changes only alpha can vary that one number and leave
    // the colour channels at 1.
    SpriteRenderer& Sprite(SceneObject& holder, float alpha = 1.0f) {
        auto& sprite = holder.AddComponent<SpriteRenderer>();
        sprite.SetColor({1, 1, 1, alpha});
        return sprite;
    }
    static float AlphaOf(const SpriteRenderer& sprite) { return sprite.GetColor().a; }
};

// Three pieces tell the two walks apart: a sprite on the object, a group on its child and a sprite
// below that group. SetAlpha gives 0.5 to the first two and leaves the lowest at 1, while alphaTo
// brings the lowest to 0 as well.
TEST_F(HierarchyFades, SetAlphaStopsBelowACanvasGroupButAlphaTweensWalkPastOne) {
    SceneObject& panel = Child(*object);
    auto& group = panel.AddComponent<CanvasGroup>();
    SpriteRenderer& below = Sprite(Child(panel));
    SpriteRenderer& own = Sprite(*object);

    GameObjectExtensions::SetAlpha(*object, 0.5f);
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(AlphaOf(own), 0.5f);
    EXPECT_EQ(AlphaOf(below), 1.0f);

    GameObjectExtensions::alphaTo(*object, 0.5f, 0.0f);
    Quarters(3);
    EXPECT_EQ(AlphaOf(below), 0.0f);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

// Where the group sits decides the result: on the object itself it is the only thing tweened and
// the sprite below keeps alpha 1, whereas a group on a child, as in the test before, does not stop
// the walk.
TEST_F(HierarchyFades, ACanvasGroupOnTheObjectStandsForTheWholeHierarchy) {
    auto& group = object->AddComponent<CanvasGroup>();
    SpriteRenderer& below = Sprite(Child(*object));
    TweenHandle tween = GameObjectExtensions::alphaTo(*object, 0.5f, 0.0f);
    EXPECT_EQ(tween.Target(), &group) << "a single tween, of the group";
    Quarters(3);
    EXPECT_EQ(AlphaOf(below), 1.0f);
}

// The handle's kind depends on how many pieces are found, so callers can't count on a target. With
// a delay of 0.5 s and a duration of 0.5 s, alpha is still 1 after two quarters, 0.5 after three
// and 0 after four, when the flow ends.
TEST_F(HierarchyFades, OnePieceGivesOneTweenSeveralGiveAFlowThatWaitsForAll) {
    SpriteRenderer& single = Sprite(*object);
    TweenHandle one = GameObjectExtensions::alphaTo(*object, 0.5f, 0.0f);
    EXPECT_EQ(one.Target(), &single);
    // End the first tween before the next fade, or two tweens would write to the same sprite.
    one.Destroy();

    SceneObject& child = Child(*object);
    auto& image = child.AddComponent<engine::Image>();
    TweenHandle flow = GameObjectExtensions::alphaTo(*object, 0.5f, 0.0f, EaseType::Linear, 0.5f);
    EXPECT_EQ(flow.Target(), nullptr) << "a flow has no target";
    Quarters(2);
    EXPECT_EQ(AlphaOf(single), 1.0f) << "the delay holds every piece";
    EXPECT_EQ(image.GetColor().a, 1.0f);
    Quarters(1);
    EXPECT_EQ(AlphaOf(single), 0.5f);
    EXPECT_EQ(image.GetColor().a, 0.5f);
    Quarters(1);
    EXPECT_FALSE(flow.IsRunning());
}

// The renderer counts as the thing to fade even though it has no material, so the group beside it
// is not tried and the handle comes back empty.
TEST_F(HierarchyFades, AMeshRendererWithoutAMaterialBlocksTheFallbackToACanvasGroup) {
    object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<CanvasGroup>();
    EXPECT_TRUE(GameObjectExtensions::alphaTo(*object, 0.5f, 0.0f).IsEmpty());
}

TEST_F(HierarchyFades, AMeshRenderersOwnMaterialFadesWithALitEmission) {
    auto& renderer = object->AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&engine::Material::Create("Standard"));
    // Take the renderer's own material after the shared one is set; this is the one the fade
    // changes, and so the one the checks must read.
    engine::Material& material = *renderer.GetMaterial();
    TweenExtensions::SetEmissiveColor(material, {1, 0, 0, 1});
    GameObjectExtensions::SetAlpha(*object, 0.25f);
    EXPECT_EQ(TweenExtensions::GetColor(material).a, 0.25f);
    EXPECT_EQ(TweenExtensions::GetEmissiveColor(material), Color(1, 0, 0, 0.25f));
    GameObjectExtensions::alphaTo(*object, 0.25f, 1.0f);
    Quarters(2);
    EXPECT_EQ(TweenExtensions::GetColor(material).a, 1.0f);
}

// The two sprites begin at different alphas so that a common end value would show: after the fade
// one is back at 0.5 and the other at 1. The call also activates the object and puts both at 0
// before any frame has passed.
TEST_F(HierarchyFades, FadeInToTheCurrentAlphaStartsAtZeroAndEndsWhereEachPieceWas) {
    SpriteRenderer& half = Sprite(*object, 0.5f);
    SpriteRenderer& full = Sprite(Child(*object), 1.0f);
    object->SetActive(false);
    GameObjectExtensions::FadeIn(*object, 0.5f, 1.0f, 0.0f, EaseType::Linear, false, true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(AlphaOf(half), 0.0f);
    EXPECT_EQ(AlphaOf(full), 0.0f);
    Quarters(3);
    EXPECT_EQ(AlphaOf(half), 0.5f);
    EXPECT_EQ(AlphaOf(full), 1.0f);
}

// One call breaks both rules, and both warnings must appear: the first does not cut the checking
// short.
TEST_F(HierarchyFades, FadeInWarnsOfAZeroDurationAndOfBothFlags) {
    Sprite(*object);
    GameObjectExtensions::FadeIn(*object, 0.0f, 1.0f, 0.0f, EaseType::Linear, true, true);
    EXPECT_TRUE(log.Contains("Invalid parameter duration on FadeIn call"));
    EXPECT_TRUE(log.Contains("Invalid parameters combination fadeToCurrentAlpha, fadeFromCurrentAlpha on FadeIn call"));
}

// An object without anything to fade returns an empty handle, yet its end action still happens,
// during the call. A caller that asks for Destroy must therefore expect the object to be going
// already when FadeOut returns.
TEST_F(HierarchyFades, FadeOutAppliesItsEndActionAtTheEndOrAtOnceWhenNothingFades) {
    Sprite(*object);
    GameObjectExtensions::FadeOutInactive(*object, 0.5f);
    Quarters(1);
    EXPECT_TRUE(object->ActiveSelf());
    Quarters(2);
    EXPECT_FALSE(object->ActiveSelf());

    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_TRUE(GameObjectExtensions::FadeOut(bare, 0.5f, FadeOutEndAction::Destroy).IsEmpty());
    EXPECT_TRUE(bare.IsDestroying());
}

TEST_F(HierarchyFades, ColourOfAHierarchyIsSetReadAndTweened) {
    SpriteRenderer& own = Sprite(*object, 0.5f);
    SceneObject& child = Child(*object);
    auto& image = child.AddComponent<engine::Image>();
    // The last argument keeps each piece's alpha: red arrives with alpha 1, but the sprite stays
    // at 0.5.
    GameObjectExtensions::SetColor(*object, {1, 0, 0, 1}, true);
    EXPECT_EQ(own.GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));

    Color found;
    EXPECT_FALSE(GameObjectExtensions::GetColor(SceneObject::Create("Empty"), found));
    // Without its sprite the object has no colour of its own, so only the search that includes
    // children can find the image's red.
    DestroyImmediate(own);
    EXPECT_FALSE(GameObjectExtensions::GetColor(*object, found, false));
    EXPECT_TRUE(GameObjectExtensions::GetColor(*object, found, true));
    EXPECT_EQ(found, Color(1, 0, 0, 1));

    engine::TweenFlow flow = GameObjectExtensions::colorTo(*object, 0.5f, {0, 0, 1, 1});
    Quarters(3);
    EXPECT_EQ(image.GetColor(), Color(0, 0, 1, 1));
    EXPECT_FALSE(flow.IsRunning());
}

// A zero duration does not apply the end state here: the group stays visible and active, unlike
// the hierarchy fade, which carries out its end action even when nothing fades. An inactive object
// likewise gets the shared empty tween back.
TEST_F(HierarchyFades, ACanvasGroupFadeOutWithoutDurationOrWhenInactiveChangesNothing) {
    auto& group = object->AddComponent<CanvasGroup>();
    EXPECT_EQ(CanvasGroupExtensions::FadeOut(group, 0.0f), engine::TweenEngine::EmptyTween());
    Quarters(2);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(object->ActiveSelf());

    TweenHandle in = CanvasGroupExtensions::Fade(group, true, 0.5f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    Quarters(3);
    EXPECT_EQ(group.Alpha(), 1.0f);
    CanvasGroupExtensions::Fade(group, false, 0.5f);
    Quarters(3);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(CanvasGroupExtensions::FadeOut(group, 0.5f), engine::TweenEngine::EmptyTween());
}

// A sprite is refused with an exception, although the hierarchy fades accept one, and a null
// component is refused in the same way.
TEST_F(HierarchyFades, AComponentFadeOutTakesImagesAndGroupsAndRefusesOtherTypes) {
    auto& image = object->AddComponent<engine::Image>();
    ComponentFadeExtensions::FadeOut(image, 0.5f, EndAction::Inactive);
    Quarters(3);
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FALSE(object->ActiveSelf());

    auto& sprite = Sprite(SceneObject::Create("Sprite"));
    EXPECT_THROW(ComponentFadeExtensions::CreateAlphaTween(&sprite, 0.5f, 0.0f), std::invalid_argument);
    EXPECT_THROW(ComponentFadeExtensions::CreateAlphaTween(nullptr, 0.5f, 0.0f), std::invalid_argument);
}

TEST_F(HierarchyFades, FadeableFadesRunInRealTimeWhileTheGameIsPaused) {
    auto& group = object->AddComponent<CanvasGroup>();
    auto& panel = object->AddComponent<FadeablePanel>();
    object->SetActive(false);
    // With the scale at 0 no game time passes, so a fade on the scaled clock would never leave its
    // first value.
    engine::Time::SetScale(0);
    FadeableExtensions::FadeIn(panel);
    EXPECT_TRUE(object->ActiveSelf());
    Quarters(1);
    EXPECT_EQ(group.Alpha(), 1.0f);

    FadeableExtensions::FadeOut(panel);
    Quarters(1);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
    FadeableExtensions::FadeOut(panel); // inactive itself: nothing happens
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace octolane
