/*
 * Writes a one-object scene to a temporary content folder, loads it by name and checks that the
 * nested records, enums, vectors and motion lists in the YAML reach the fields of the tween
 * components. Jumping is a local component that exists to hold a jump record, so that this kind of
 * record is loaded as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tween/fades/canvas_group_fader.h"
#include "tween/fades/fade.h"
#include "tween/motion/motion_rotate.h"
#include "tween/motion/motion_translate.h"
#include "tween/recipes/translate_tweens.h"

namespace octolane {
namespace {

/// Holds a jump record, as a prototype's component does.
class Jumping : public engine::Component {
public:
    BounceTween jump;
};
// Listing the field here is what lets the scene file set `jump` by name.
REFLECT(Jumping, engine::Component) { FIELDS(jump); }

class TweenContent : public engine::testing::EngineTest {};

TEST_F(TweenContent, ASceneSetsTheRecordsAndMotionsOfItsComponents) {
    std::filesystem::path root = dataFolder / "content";
    engine::Content::SetRoot(root);
    engine::Content::SetGame("test");
    std::filesystem::create_directories(root / "games/test/scenes");
    // The stream is a temporary that closes at the end of this statement, so the whole scene is on
    // disk before LoadNow reads it.
    std::ofstream(root / "games/test/scenes/Level.yaml") << R"(
- name: Panel
  components:
    - CanvasGroupFader: {fadeIn: {duration: 1, ease: QuadIn}}
    - Fade: {FadeTo: FadedOut, Duration: {min: 2, max: 2}, FadeOutAction: Destroy}
    - MotionTranslate: {playAtStart: false, motions: [{duration: 2, move: [0, 1, 0]}]}
    - MotionRotate: {isPlayingAStart: false, loopCount: 2, motions: [{angle: [0, 90, 0], duration: 0.5}]}
    - Jumping: {jump: {space: World, jumpHeight: 3}}
)";
    engine::Scene* scene = engine::SceneLoading::LoadNow("Level");
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->RootObjects().size(), 1u);
    engine::SceneObject& panel = *scene->RootObjects()[0];
    EXPECT_EQ(panel.GetComponent<CanvasGroupFader>()->fadeIn.duration, 1.0f);
    EXPECT_EQ(panel.GetComponent<CanvasGroupFader>()->fadeIn.ease, EaseType::QuadIn);
    // The scene gives a fadeIn record alone, so fadeOut must keep what the constructor put there.
    EXPECT_EQ(panel.GetComponent<CanvasGroupFader>()->fadeOut.alphaFrom, 1.0f) << "the constructor's defaults stay";
    Fade& fade = *panel.GetComponent<Fade>();
    // FadeTo: FadedOut in the scene shows up as a false state.
    EXPECT_FALSE(fade.State());
    EXPECT_EQ(fade.Duration.max, 2.0f);
    EXPECT_EQ(fade.FadeOutAction, FadeOutEndAction::Destroy);
    EXPECT_EQ(panel.GetComponent<MotionTranslate>()->motions.at(0).move, engine::Vector3(0, 1, 0));
    EXPECT_EQ(panel.GetComponent<MotionRotate>()->motions.at(0).angle, engine::Vector3(0, 90, 0));
    EXPECT_EQ(panel.GetComponent<Jumping>()->jump.space, engine::Space::World);
    EXPECT_EQ(panel.GetComponent<Jumping>()->jump.jumpHeight, 3.0f);
}

} // namespace
} // namespace octolane
