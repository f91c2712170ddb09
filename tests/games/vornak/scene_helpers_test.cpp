/*
 * Loads small scenes from YAML text, lets them run and checks what the components did to their
 * objects. The onboarding and motion tests leave the components to act when they are enabled,
 * stepped or released by StartPlaying, while the track test fills in its blocks by hand and calls
 * Rebuild itself. Errors that belong to a test are named before its scene is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/scene/transform.h"
#include "games/vornak/level/level_track.h"
#include "games/vornak/run/level_flow.h"
#include "games/vornak/run/onboarding_message.h"
#include "run_fixture.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

using SceneHelpers = VornakRunTest;

TEST_F(SceneHelpers, TheOnboardingMessageShowsOnTheFirstLevelOnlyEachTimeItIsEnabled) {
    LoadRoad(R"(
- {name: Flow, components: [VNK_LevelFlow: {}]}
- name: Onboarding
  components: [OnboardingMessage: {}]
  children: [{name: Message, active: false}, {name: Other}]
)");
    EXPECT_TRUE(Find("Onboarding/Message").ActiveSelf());
    // Switching the object off and on makes OnboardingMessage decide again, now at index 1. It
    // must touch only the child named Message, so Other stays active.
    Get<VNK_LevelFlow>("Flow").SetLevelIndex(1);
    Find("Onboarding").SetActive(false);
    Find("Onboarding").SetActive(true);
    EXPECT_FALSE(Find("Onboarding/Message").ActiveSelf());
    EXPECT_TRUE(Find("Onboarding/Other").ActiveSelf());
}

TEST_F(SceneHelpers, MotionsWaitForPlayAndCopiesAndRandomTurnsFollowTheirSettings) {
    LoadRoad(R"(
- name: Barrier
  at: [0, 0, 30]
  components:
    - MotionTranslate: {playAtStart: false, motions: [{duration: 1, move: [4, 0, 0]}]}
    - StartMotionOnGameStart: {motionTranslate: .}
- name: Shadow
  components: [CopyPositionWithFactor: {copyFrom: /Barrier, factor: [1, 0, 0.5]}]
- name: Turned
  rotation: [0, 10, 0]
  components: [RandomRotateOnStart: {rotationAngle: {min: 30, max: 60}}]
- name: Kept
  rotation: [0, 10, 0]
  components: [RandomRotateOnStart: {rotationAngle: {min: 0, max: 0}}]
)");
    Steps(25);
    EXPECT_EQ(Find("Barrier").GetTransform().Position(), Vector3(0, 0, 30)) << "still until play starts";
    StartPlaying();
    Steps(25);
    Vector3 barrier = Find("Barrier").GetTransform().Position();
    EXPECT_GT(barrier.x, 1);
    // The factor applies per axis: x is copied whole, y is multiplied by 0 and z gives 30 * 0.5 =
    // 15. Only x is moving, so it gets the wide tolerance.
    Vector3 shadow = Find("Shadow").GetTransform().Position();
    EXPECT_NEAR(shadow.x, barrier.x, 0.2f);
    EXPECT_EQ(shadow.y, 0);
    EXPECT_NEAR(shadow.z, 15, 1e-4f);

    // The random angle is added to the authored 10 degrees, which gives 10 + 30 = 40 up to 10 + 60
    // = 70. Kept draws from 0 to 0 and so stays at 10.
    float turned = Find("Turned").GetTransform().LocalEulerAngles().y;
    EXPECT_GE(turned, 40 - 1e-3f);
    EXPECT_LE(turned, 70 + 1e-3f);
    EXPECT_NEAR(Find("Kept").GetTransform().LocalEulerAngles().y, 10, 1e-3f);
}

TEST_F(SceneHelpers, TheOldLevelBuilderChainsItsBlocksAndSaysWhichEntriesItCannotUse) {
    Write("blocks/straight.yaml", R"(
name: Straight
components: [VNK_LevelBlock: {Start: Start, End: End}]
children: [{name: Start, at: [0, 0, -5]}, {name: End, at: [2, 0, 5]}]
)");
    ExpectError("Usage of deprecated VNK_LevelTrack. Please use Track.");
    ExpectError("Unable to find VNK_LevelBlock component on referenced game object in block list");
    LoadRoad(R"(
- name: Track
  at: [0, 0, 100]
  components: [deprecated_VNK_LevelTrack: {}]
  children: [{name: Stale}]
- {name: Plain, at: [50, 0, 0]}
- name: Placed Block
  at: [50, 0, 0]
  children:
    - name: Block
      components: [VNK_LevelBlock: {Start: Start, End: End}]
      children: [{name: Start, at: [0, 0, 0]}, {name: End, at: [0, 0, 10]}]
)");
    auto& track = Get<deprecated_VNK_LevelTrack>("Track");
    engine::Ref<engine::Template> straight = engine::Assets::Load<engine::Template>("blocks/straight");
    // One Rebuild meets a template, an empty entry, an object without VNK_LevelBlock, a block
    // already in the scene and the same template again.
    track.blocks = {straight, engine::Ref<engine::EngineObject>(), engine::Ref<engine::EngineObject>(Find("Plain")),
                    engine::Ref<engine::EngineObject>(Find("Placed Block/Block")), straight};
    track.Rebuild();
    // The other line is the deprecation message, so the empty entry is skipped without an error.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u) << "one for the plain object";
    EXPECT_EQ(track.GetTransform().Find("Stale"), nullptr);
    ASSERT_EQ(track.GetTransform().ChildCount(), 3) << "two copies and the plain object's copy";
    // Each block's Start is laid on the End before it, beginning at the track's own z of 100.
    // Straight's Start is at -5, so the first copy sits at 105 and ends at (2, 0, 110). The placed
    // block runs from there to 120, and the last copy sits at 120 + 5 = 125. The plain object's
    // copy is child 1 and does not move the chain on.
    EXPECT_EQ(track.GetTransform().GetChild(0).Position(), Vector3(0, 0, 105));
    EXPECT_EQ(Find("Placed Block/Block").GetTransform().Position(), Vector3(2, 0, 110)) << "used in place";
    EXPECT_EQ(track.GetTransform().GetChild(2).Position(), Vector3(2, 0, 125));
}

} // namespace
} // namespace octolane::testing
