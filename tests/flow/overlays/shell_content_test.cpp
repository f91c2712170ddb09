/*
 * Plays the shared shell content with simulated taps on an offscreen window, once for each of
 * three screen sizes. ShellScreens copies the content into the test's folder, writes a "Game"
 * scene beside it and offers helpers for tapping and for saving pictures. ShellContent goes
 * further and loads "Game" until its first level waits. The tests then alternate taps with stepped
 * frames and check the game state, the level index and the coins. The saved pictures are for
 * people to look at; no test compares them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/counters/int_counter.h"
#include "flow/flow_fixture.h"
#include "flow/overlays/level_overlays.h"
#include "flow/sequences/claim_reward_sequence.h"
#include "flow/startup/consent.h"

namespace octolane::testing {
namespace {

using engine::Vector2;

struct ScreenSize {
    int width, height;
};

/// The shared content in a game's folder, on a screen of the size given.
class ShellScreens : public FlowTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_TRUE(engine::Window::Open(
            {.width = GetParam().width, .height = GetParam().height, .mode = engine::WindowMode::Offscreen}));
        engine::Screenshot::KeepFrames(true);
        std::filesystem::path shell = std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content/common/shell";
        // std::filesystem::copy makes the target folder itself but not its missing parents, so
        // "common" has to exist before the shell folder is copied into it.
        std::filesystem::create_directories(root / "common");
        std::filesystem::copy(shell, root / "common" / "shell", std::filesystem::copy_options::recursive);
        // Copying a single file creates no folders, so "scenes" is made first here too.
        std::filesystem::create_directories(root / "common" / "scenes");
        std::filesystem::copy(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content/common/scenes/Startup.yaml",
                              root / "common" / "scenes" / "Startup.yaml");
        Write("scenes/Game.yaml", ShellGameScene("TestLevelFlow: " + flowFields));
    }
    // The window closes last, so it is still open while the base fixture takes its own things
    // down.
    void TearDown() override {
        FlowTest::TearDown();
        engine::Window::Close();
    }

    /// Saves the next frame where a reviewer finds it.
    void Shoot(const char* screen) {
        // This only asks for the picture; the Step below runs the frame that is saved. Each shot
        // therefore costs one frame, which adds to the frames a test counts. The size in the name
        // keeps the three runs from overwriting each other, as in
        // octolane-shell-start-540x960.png.
        engine::Screenshot::SaveNextFrame(
            fmt::format("/tmp/octolane-shell-{}-{}x{}.png", screen, GetParam().width, GetParam().height));
        Step();
    }

    // Dividing by 2.0f keeps the halves in float: 540 x 960 gives (270, 480).
    Vector2 Middle() const { return {GetParam().width / 2.0f, GetParam().height / 2.0f}; }
    // World x and y are used directly as pixels and z is dropped, which holds as long as the
    // overlays are laid out in pixel units. "Game" must be loaded and the path must exist, since
    // neither lookup is checked.
    Vector2 PixelsOf(const char* path) {
        engine::Vector3 world = engine::World::FindScene("Game")->Find(path)->GetTransform().Position();
        return {world.x, world.y};
    }
    IntCounter& Counter(const char* path) {
        return *engine::World::FindScene("Game")->Find(path)->GetComponent<IntCounter>();
    }
};

/// "Game" loaded and its first level waiting for the first touch.
class ShellContent : public ShellScreens {
protected:
    void SetUp() override {
        ShellScreens::SetUp();
        ASSERT_NE(engine::SceneLoading::LoadNow("Game"), nullptr);
        // The loaded scene gets one frame before the flow is told to load and start its first
        // level.
        Step();
        Flow().LoadAndStart();
        ASSERT_TRUE(SettleFlow());
    }
};

TEST_P(ShellContent, AWonLevelPaysTheClaimOnceAndStartsTheNextLevel) {
    ASSERT_EQ(Game().State(), GameState::Waiting);
    Step(60);
    Shoot("start");
    Tap(Middle());
    Step(60);
    ASSERT_EQ(Game().State(), GameState::Playing);
    // The run holds 3, so the X2 claim is worth 3 * 2 = 6, the coins expected at the end.
    Counter("HUD/Run").IncreaseValue(3);
    Game().Won();
    Step(45);
    Shoot("complete");
    Step(30);
    ClaimRewardSequence& reward = *engine::World::FindScene("Game")
                                       ->Find("Level Complete Overlay/Panel/Reward")
                                       ->GetComponent<ClaimRewardSequence>();
    // 76 frames have passed since the win (45, one for the picture, then 30), and by then the
    // reward must be ready for a claim.
    ASSERT_EQ(reward.State(), ClaimState::Waiting);
    Vector2 claim = PixelsOf("Level Complete Overlay/Panel/Reward/Claim X2");
    Tap(claim);
    Step(2);
    // The second tap lands on the same button two frames after the first. If it paid again, the
    // coins would end above 6.
    Tap(claim);
    Step(10);
    EXPECT_GT(engine::World::FindScene("Game")
                  ->Find("Level Complete Overlay/Panel/Reward/Claim X2/Pop FX")
                  ->GetComponent<engine::ParticleSystem>()
                  ->ParticleCount(),
              10)
        << "the claim pops";
    Shoot("claiming");
    engine::SceneObject& next = *engine::World::FindScene("Game")->Find("Level Complete Overlay/Panel/Next");
    ASSERT_TRUE(StepUntil([&] { return next.ActiveInHierarchy(); }, 600)) << "a tap goes on after the claim";
    Step(60);
    EXPECT_EQ(Flow().LevelIndex(), 0) << "the next level waits for the tap";
    Shoot("tap to continue");
    Tap(Middle());
    // Only the tap in the middle lets the flow move on. The limit of 900 frames leaves room for
    // the old level to go and the next one to load.
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Waiting; }, 900));
    EXPECT_EQ(Counter("HUD/Coins").Value(), 6);
    EXPECT_EQ(Flow().LevelIndex(), 1);
    Step(60);
    Shoot("next");
}

TEST_P(ShellContent, EveryWinShowsItsTapToGoOnOnlyOnceTheClaimIsDone) {
    // The reference is taken once and used for both wins, so this relies on the overlay outliving
    // the change of level.
    engine::SceneObject& next = *engine::World::FindScene("Game")->Find("Level Complete Overlay/Panel/Next");
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        Step(30);
        Tap(Middle());
        ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Playing; }, 60));
        // Each round adds 3 to the run and expects 6 more coins, so the run has to be back at 0
        // for the second win. With 3 left over, the second claim would pay 12 and the total would
        // be 18 instead of 12.
        Counter("HUD/Run").IncreaseValue(3);
        Game().Won();
        Step(30);
        EXPECT_FALSE(next.ActiveInHierarchy()) << "a tap now would be taken for the tap to go on, and then lost";
        Step(60);
        // By now 90 frames have passed since the win, and the claim button is expected to take a
        // tap.
        Tap(PixelsOf("Level Complete Overlay/Panel/Reward/Claim X2"));
        ASSERT_TRUE(StepUntil([&] { return next.ActiveInHierarchy(); }, 900));
        Step(30);
        Tap(Middle());
        ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Waiting; }, 900));
        EXPECT_EQ(Counter("HUD/Coins").Value(), 6 * win) << "each win's claim is paid";
        EXPECT_EQ(Flow().LevelIndex(), win);
    }
}

TEST_P(ShellContent, TapsAtEveryMomentOfAWinPayOnceAndSkipNoLevel) {
    Tap(Middle());
    Step(30);
    Counter("HUD/Run").IncreaseValue(3);
    Game().Won();
    // Both positions are read once, before the loop, so the taps keep landing on the same pixels
    // whatever the screen shows later.
    Vector2 claim = PixelsOf("Level Complete Overlay/Panel/Reward/Claim X2");
    Vector2 single = PixelsOf("Level Complete Overlay/Panel/Reward/Claim");
    for (int round = 0; round < 200; ++round) {
        // The button alternates every round while the pause runs through 1, 2 and 3 frames, so six
        // rounds cover each button with each pause. Round 0 taps the single claim and steps 1
        // frame, round 1 taps X2 and steps 2.
        Tap(round % 2 ? claim : single);
        Step(round % 3 + 1);
    }
    // 6 is one doubled payment for the run of 3. The level index stops at 1 because nothing wins
    // the second level, however many taps reach it.
    EXPECT_EQ(Counter("HUD/Coins").Value(), 6);
    EXPECT_EQ(Flow().LevelIndex(), 1);
    EXPECT_EQ(Game().State(), GameState::Playing) << "the next level started at a tap";
}

TEST_P(ShellContent, ALostLevelSaysSoAndATapRestartsIt) {
    Tap(Middle());
    Step(60);
    Game().Lose();
    Step(60);
    Shoot("lost");
    Tap(Middle());
    // A second tap follows at once. The flow must still come to rest waiting, and on the same
    // level, as the index of 0 shows.
    Tap(Middle());
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Waiting; }, 900));
    EXPECT_EQ(Flow().LevelIndex(), 0);
}

// Built on ShellScreens rather than ShellContent, because "Game" must not be loaded yet: loading
// it is the start-up's work.
TEST_P(ShellScreens, TheStartupAsksForConsentOnceAcceptedThenStartsTheFirstLevel) {
    engine::Scene* startup = engine::SceneLoading::LoadNow("Startup");
    ASSERT_NE(startup, nullptr);
    engine::World::SetActiveScene(*startup);
    Step(40);
    Shoot("consent");
    // PixelsOf looks in "Game", which does not exist at this point, so positions are read from the
    // start-up scene instead.
    auto pixelsIn = [startup](const char* path) {
        engine::Vector3 world = startup->Find(path)->GetTransform().Position();
        return Vector2{world.x, world.y};
    };
    Vector2 ok = pixelsIn("Screen/Consent/Panel/Card/OK");
    // This first tap on OK comes before the terms are accepted and must lead nowhere; the same tap
    // after Accept goes through.
    Tap(ok);
    Step(10);
    EXPECT_FALSE(engine::World::FindScene("Game")) << "OK counts only once the player agrees";
    Tap(pixelsIn("Screen/Consent/Panel/Card/Accept"));
    Step(2);
    Tap(ok);
    ASSERT_TRUE(
        StepUntil([this] { return GameStateMachine::Instance() && Game().State() == GameState::Waiting; }, 900));
    EXPECT_TRUE(Consent::IsGiven());
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellScreens,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{360, 840}, ScreenSize{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });
// A suite with parameters needs its own instantiation even when its fixture derives from another,
// so the sizes are given again here.
INSTANTIATE_TEST_SUITE_P(Screens, ShellContent,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{360, 840}, ScreenSize{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace octolane::testing
