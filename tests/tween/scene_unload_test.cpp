/*
 * One test starts many kinds of tween on objects in a level, lets them run for a quarter second
 * and unloads the level under them. Handles are copied into a local list first, because the
 * records that hold some of them go away with the scene. Time then runs on, and the test passes if
 * no listed tween is running and the log holds no errors or warnings.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "tween/extensions/tween_extensions.h"
#include "tween/interpolation/tween_variables.h"
#include "tween/materials/material_transitions.h"
#include "tween/recipes/object_scaling.h"
#include "tween/recipes/scale_tweens.h"
#include "tween/recipes/translate_tweens.h"
#include "tween/records/tween_parameters.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::SceneObject;

/// A level's component that keeps tween records and variables, as game components do.
class RecordKeeper : public engine::Component {
public:
    FloatTween record;
    TranslateBounceTween bounce;
    ScaleBounceTween pulse;
    NonUniformScaleTween stretch;
    FloatTweenVariable variable;
    // The record's getter and setter reach this by reference, so they must not be called once the
    // component is gone.
    float value = 0.0f;
};
REFLECT(RecordKeeper, engine::Component) {}

class SceneUnload : public testing::TweenTest {};

TEST_F(SceneUnload, UnloadingASceneInTheMiddleOfEveryTweenIsSilentAndEndsThemAll) {
    engine::Scene& level = engine::World::CreateScene("Level");
    // The objects below are created without naming a scene, so the level has to be active before
    // them.
    engine::World::SetActiveScene(level);
    SceneObject& actor = SceneObject::Create("Actor");
    engine::Transform& transform = actor.GetTransform();
    auto& keeper = SceneObject::Create("Keeper").AddComponent<RecordKeeper>();
    auto& renderer = actor.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&engine::Material::Create("Standard"));

    // Several of these drive the same transform at once, which is fine here because only their
    // ending is checked, not where they leave it.
    std::vector<engine::TweenHandle> tweens = {
        TweenExtensions::AnimateJellyInfinite(transform, 0.25f, 0.1f),
        TweenExtensions::AnimateElastic(transform, 1.0f, {3, 0, 0}),
        TweenExtensions::AnimateBounce(transform, 1.0f, {0, 1, 0}, engine::Space::Self, 0),
        TweenExtensions::alphaTo(*renderer.GetMaterial(), 1.0f, 0.0f),
        TweenExtensions::destroyOnEnd(TweenExtensions::rotationTo(transform, 1.0f, 90.0f)),
        keeper.record.Start(
            keeper, [&] { return keeper.value; }, [&](float v) { keeper.value = v; }),
        keeper.variable.floatTo(keeper, 1.0f, 5.0f),
        BounceTween().Start(transform),
        GameObjectExtensions::ScaleOut(actor, 1.0f, ScaleOutEndAction::Destroy),
    };
    keeper.bounce.Start(keeper, transform);
    keeper.stretch.Start(keeper, transform);
    // With legs of 0.25 s, the first one is due to end on the very step before the unload, so the
    // pulse is caught at its change of legs.
    keeper.pulse.bounceIn.duration = keeper.pulse.bounceOut.duration = 0.25f;
    keeper.pulse.Start(keeper, transform);
    // This one is owned by the keeper but lives on the stack, so it can still be asked after the
    // keeper is gone.
    AnimationCurveTween curve(keeper, engine::Curve::Linear(0, 0, 1, 1));
    MaterialTweenParameters transition;
    transition.to = engine::Material::Create("Standard");
    tweens.push_back(transition.CreateAndStartTween(*renderer.GetMaterial()));
    // The two legs are of different types, and the casts give the list a single element type.
    for (const HeldTween* held : {static_cast<const HeldTween*>(&keeper.bounce.bounceIn),
                                  static_cast<const HeldTween*>(&keeper.pulse.bounceIn)})
        tweens.push_back(held->tween);
    tweens.push_back(keeper.stretch.tween);

    Quarters(1);
    engine::World::UnloadScene(level);
    // Two more seconds go past the one second durations set above, so a callback or an end action
    // that survived the unload would have had its turn.
    Quarters(8);
    for (const engine::TweenHandle& tween : tweens) // the keeper is gone: only the handles are asked
        EXPECT_FALSE(tween.IsRunning());
    EXPECT_FALSE(curve.IsRunning());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
}

} // namespace
} // namespace octolane
