/*
 * Plays sprite, image and canvas-group fades on simulated frames and compares alpha, scale, active
 * state and log lines with worked figures. A test adds its components, starts a fade, then moves
 * time on with Quarters or Step before it looks, so a figure depends on the frames stepped so far.
 * Quarters(1) is a quarter of a second, so two of them take a one-second linear fade half way.
 * Changing a duration or a step count therefore means working out the later figures again.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "tween/fades/canvas_group_fader.h"
#include "tween/fades/fade.h"
#include "tween/fades/fade_tween.h"
#include "tween/fades/hierarchy_fades.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::CanvasGroup;
using engine::SceneObject;
using engine::Vector3;

class FadeComponents : public testing::TweenTest {
protected:
    engine::SpriteRenderer& Sprite() { return object->AddComponent<engine::SpriteRenderer>(); }
    float Alpha() { return object->GetComponent<engine::SpriteRenderer>()->GetColor().a; }

    /// A Fade over a sprite, configured before it wakes.
    Fade& MakeFade(const std::function<void(Fade&)>& configure) {
        SceneObject& holder = SceneObject::Create("Faded");
        holder.SetActive(false); // so that it wakes only once configured
        holder.AddComponent<engine::SpriteRenderer>();
        Fade& fade = holder.AddComponent<Fade>();
        configure(fade);
        holder.SetActive(true);
        return fade;
    }
    // Reads through the fade's own object, because MakeFade builds a new one and leaves the
    // fixture's object alone.
    static float AlphaOf(Fade& fade) { return fade.Object().GetComponent<engine::SpriteRenderer>()->GetColor().a; }
};

// The first start shows alpha 0 at once, and a quarter second of the half-second fade brings it to
// 0.5. With autoAlphaFrom the restart goes on from that 0.5 instead of dropping to 0 again.
TEST_F(FadeComponents, AFadeRecordPicksTheImageBeforeTheHierarchyAndKeepsOneRun) {
    auto& image = object->AddComponent<engine::Image>();
    FadeTween record;
    record.duration = 0.5f;
    record.ease = EaseType::Linear;
    record.Initialize(*object);
    record.Start();
    EXPECT_EQ(image.GetColor().a, 0.0f);
    Quarters(1);
    // Keep a handle to the first run, since the restart puts a new one into record.tween; only
    // this copy can show that the old run was destroyed.
    engine::TweenHandle first = record.tween;
    record.autoAlphaFrom = true;
    record.Start();
    EXPECT_EQ(first.State(), engine::TweenState::Destroyed);
    EXPECT_EQ(image.GetColor().a, 0.5f) << "from the present alpha";
    Quarters(2);
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_FALSE(record.IsRunning());

    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_TRUE(record.Start(&bare).IsEmpty());
    EXPECT_FALSE(record.IsRunning());
}

// A repeat that restarted the fade would show alpha 0 instead of 0.5. The turn takes its full
// second from where alpha stands, so half a second later 0.5 has become 0.25, and the object goes
// inactive only once that second is over.
TEST_F(FadeComponents, ACanvasGroupHolderIgnoresARepeatAndTurnsBackFromTheCurrentAlpha) {
    auto& group = object->AddComponent<CanvasGroup>();
    CanvasGroupFadeTween holder(group, false);
    holder.Fade(true, 1.0f);
    Quarters(2);
    holder.Fade(true, 1.0f); // the same direction: the fade goes on
    EXPECT_EQ(group.Alpha(), 0.5f);
    holder.Fade(false, 1.0f);
    Quarters(2);
    EXPECT_EQ(group.Alpha(), 0.25f) << "out from where the fade-in stood";
    EXPECT_TRUE(holder.IsFading());
    Quarters(2);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(holder.IsFading());
}

TEST_F(FadeComponents, TheFaderPlaysItsPairAndStopsThemWhenDestroyed) {
    auto& group = object->AddComponent<CanvasGroup>();
    auto& fader = object->AddComponent<CanvasGroupFader>();
    fader.FadeOut();
    EXPECT_EQ(group.Alpha(), 1.0f);
    Step(1, 8);
    EXPECT_TRUE(fader.IsPlaying());
    fader.Stop();
    EXPECT_FALSE(fader.IsRunning());
    // The method is looked up by its name string, so renaming it would fail here at run time and
    // not at compile time.
    engine::TypeOf<CanvasGroupFader>().FindMethod("_FadeIn")->Invoke(&fader, {}); // as a control binds it
    engine::TweenHandle running = fader.fadeIn.tween;
    EXPECT_TRUE(running.IsRunning());
    DestroyImmediate(fader);
    EXPECT_FALSE(running.IsRunning());
}

// Unlike the canvas-group holder, which turns back from the alpha it has, On during a fade-out
// begins again: alpha drops from 0.5 to 0 and needs four quarters to reach 1.
TEST_F(FadeComponents, ASwitchDuringAFadeInOnlyReactivatesAndOnDuringAFadeOutFadesInFromZero) {
    Fade& fade = MakeFade([](Fade& f) {
        f.FadeTo = FadeState::FadedOut;
        f.Duration = FloatRange(1.0f);
    });
    fade.Trigger(nullptr, TriggerAction::On);
    Quarters(2);
    EXPECT_EQ(AlphaOf(fade), 0.5f);
    fade.Trigger(nullptr, TriggerAction::Switch); // FadeTo is still FadedOut: a fade-in, which is running
    Quarters(1);
    EXPECT_EQ(AlphaOf(fade), 0.75f);
    Quarters(1);
    EXPECT_TRUE(fade.State());

    fade.Trigger(nullptr, TriggerAction::Off);
    Quarters(2);
    EXPECT_EQ(AlphaOf(fade), 0.5f);
    fade.Trigger(nullptr, TriggerAction::On);
    EXPECT_EQ(AlphaOf(fade), 0.0f);
    EXPECT_EQ(fade.GetTransform().LocalScale(), Vector3::One());
    Quarters(4);
    EXPECT_EQ(AlphaOf(fade), 1.0f);
    EXPECT_TRUE(fade.State());
    EXPECT_FALSE(fade.IsFading());
}

// The explicit zero wins over the five seconds set in Duration, so two frames are enough for the
// callback, the inactive object and the zero scale.
TEST_F(FadeComponents, AFadeOutOfDurationZeroIsNotDrawnAndEndsInactiveWithItsCallback) {
    Fade& fade = MakeFade([](Fade& f) { f.Duration = FloatRange(5.0f); });
    bool heard = false;
    fade.FadeOut(0.0f, [&] { heard = true; });
    Step(2);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(fade.Object().ActiveSelf());
    EXPECT_EQ(fade.GetTransform().LocalScale(), Vector3::Zero());
    EXPECT_FALSE(fade.State());
}

TEST_F(FadeComponents, PlayAtStartWithAnInitialScaleGrowsFromItWithoutAWarning) {
    Fade& fade = MakeFade([](Fade& f) {
        f.FadeTo = FadeState::FadedOut;
        f.PlayAtStart = true;
        f.InitializeAtStart = true;
        f.InitialScale = 0.5f;
        f.Duration = FloatRange(1.0f);
    });
    EXPECT_EQ(fade.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(fade.IsFading());
    Quarters(2);
    EXPECT_EQ(fade.GetTransform().LocalScale(), Vector3(0.75f, 0.75f, 0.75f));
    Quarters(2);
    EXPECT_EQ(fade.GetTransform().LocalScale(), Vector3::One());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
}

// MakeFade is not used here because it would wake the fade before the trigger. Trigger activates
// the holder itself, and the two start flags give way to it with a warning for each.
TEST_F(FadeComponents, ATriggerBeforeWakingDisablesTheStartFlagsWithWarnings) {
    SceneObject& holder = SceneObject::Create("Early");
    holder.SetActive(false);
    holder.AddComponent<engine::SpriteRenderer>();
    Fade& fade = holder.AddComponent<Fade>();
    fade.InactiveAtStart = true;
    fade.PlayAtStart = true;
    fade.FadeTo = FadeState::FadedOut;
    fade.Trigger(nullptr, TriggerAction::On);
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_TRUE(log.Contains("Disabling property InactiveAtStart"));
    EXPECT_TRUE(log.Contains("Disabling property PlayAtStart"));
    EXPECT_FALSE(fade.InactiveAtStart);
}

TEST_F(FadeComponents, UnloadingASceneInTheMiddleOfEveryFadeIsSilent) {
    engine::Scene& level = engine::World::CreateScene("Level");
    engine::World::SetActiveScene(level);
    SceneObject& root = SceneObject::Create("Root");
    SceneObject::Create("Sprite", &root.GetTransform()).AddComponent<engine::SpriteRenderer>();
    SceneObject& panel = SceneObject::Create("Panel", &root.GetTransform());
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& fader = panel.AddComponent<CanvasGroupFader>();
    Fade& fade = root.AddComponent<Fade>();

    GameObjectExtensions::FadeOut(root, 1.0f, FadeOutEndAction::Destroy);
    GameObjectExtensions::colorTo(root, 1.0f, {1, 0, 0, 1});
    // The holder and the record live on the stack, outside the scene, so they outlive the objects
    // they fade and must still report that nothing runs.
    CanvasGroupFadeTween holder(group, true);
    holder.Fade(false, 1.0f);
    fader.FadeIn();
    fade.FadeOut(1.0f);
    FadeTween record;
    record.Start(&root);
    Quarters(1);
    engine::World::UnloadScene(level);
    // Another second and a half goes past the end of the one-second fades, so an end action left
    // behind would run here and could show in the log.
    Quarters(6);
    EXPECT_FALSE(holder.IsFading());
    EXPECT_FALSE(record.IsRunning());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
}

} // namespace
} // namespace octolane
