/*
 * Replays hand-made records through an InputPlayer, one engine step at a time, and checks what the
 * player and InputSync report after it. The cases cover how changes that are due together are
 * spread over frames, how positions fit another screen size, how sync points move the clock, and
 * when the player is installed or removed as the input override. StartPlaying installs the player
 * as the source, and it stays so after the stream has ended, until it is stopped, disabled or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "input/replay/input_player.h"
#include "input/source/fixed_input.h"
#include "input/source/input_sync.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector2;

// One recorded frame in short form: its time in seconds and its states in the stored text form.
struct Moment {
    float time;
    std::vector<std::string> states;
};

// Fills in only the stored text of the frames, so the player has to decode it when it starts. The
// default size equals the fixture's window, which leaves positions unscaled.
InputRecord& MakeRecord(std::vector<Moment> moments, int width = 540, int height = 960) {
    InputRecord& record = InputRecord::Create();
    record.screenWidth = width;
    record.screenHeight = height;
    for (Moment& moment : moments) {
        InputFrame& frame = record.frames.emplace_back();
        frame.time = moment.time;
        frame.statesData = std::move(moment.states);
    }
    return record;
}

/// Button 0 as the player reports it, frame by frame: '_' up, 'D' went down, 'H' held, 'U' went up.
char ButtonZero(const IInput& input) {
    // Down and up are asked before held, since a button that has just gone down can count as held
    // too.
    if (input.GetMouseButtonDown(0)) return 'D';
    if (input.GetMouseButtonUp(0)) return 'U';
    return input.GetMouseButton(0) ? 'H' : '_';
}

class InputReplay : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Window::SetSize(540, 960);
        // The event system comes first, because installing an override without one logs an error.
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        player = &engine::SceneObject::Create("Player").AddComponent<InputPlayer>();
    }

    std::string ButtonTrace(int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so the first letter shows the state after the
            // first frame.
            Step();
            trace += ButtonZero(*player);
        }
        return trace;
    }

    InputPlayer* player = nullptr;
};

TEST_F(InputReplay, ChangesDueTogetherAreSpreadOverFramesAndPlayedOutAtTheEnd) {
    player->StartPlaying(MakeRecord({{0, {"mbs 0 d"}}, {0.001f, {"mbs 0 u"}}}));
    // Both changes are due within one frame of 1/60 s. Applied together they would cancel out
    // unseen, so the press takes the first frame and the release the second.
    EXPECT_EQ(ButtonTrace(4), "DU__");
    EXPECT_FALSE(InputSync::IsPlaying());
}

TEST_F(InputReplay, TheLastPositionOfFramesDueTogetherWins) {
    // Unlike button changes, positions are not spread out: one frame takes in three of them and
    // ends at (3, 4).
    player->StartPlaying(MakeRecord({{0, {"ps (1 1)"}}, {0, {"ps (2 2)"}}, {0, {"ps (3 4)"}}}));
    Step();
    EXPECT_EQ(InputSync::Input().mousePosition(), Vector2(3, 4));
}

TEST_F(InputReplay, KeysReplayOneChangeAFrame) {
    // Three key changes due at once take three frames; by the fourth, A is held and no longer
    // newly down.
    player->StartPlaying(MakeRecord({{0, {"ks 027 d", "ks 027 u", "ks 097 d"}}}));
    Step();
    EXPECT_TRUE(InputSync::Input().GetKeyDown(engine::KeyCode::Escape));
    Step();
    EXPECT_TRUE(InputSync::Input().GetKeyUp(engine::KeyCode::Escape));
    Step();
    EXPECT_TRUE(InputSync::Input().GetKeyDown(engine::KeyCode::A));
    Step();
    EXPECT_TRUE(InputSync::Input().GetKey(engine::KeyCode::A));
    EXPECT_FALSE(InputSync::Input().GetKeyDown(engine::KeyCode::A));
}

TEST_F(InputReplay, PositionsFitTheCurrentScreen) {
    struct Case {
        Vector2 recorded, screen, position, fitted;
        bool preferWidth;
    };
    // Fitting by height scales by screen height over recorded height and centres x: for 1000 x
    // 2000 on 1000 x 1000 the scale is 0.5, so x = 0 gives (0 - 500) * 0.5 + 500 = 250. Fitting by
    // width has scale 1 and centres y, so y = 0 gives (0 - 1000) + 500 = -500. A record of size 0
    // x 0 leaves the position as it is, with no division by zero.
    for (Case c : {Case{{1080, 1920}, {720, 1280}, {540, 960}, {360, 640}, false},
                   Case{{1000, 2000}, {1000, 1000}, {500, 1000}, {500, 500}, false},
                   Case{{1000, 2000}, {1000, 1000}, {0, 0}, {250, 0}, false},
                   Case{{1000, 2000}, {1000, 1000}, {500, 1000}, {500, 500}, true},
                   Case{{1000, 2000}, {1000, 1000}, {0, 0}, {0, -500}, true},
                   Case{{0, 0}, {1000, 1000}, {30, 40}, {30, 40}, false}}) {
        engine::Window::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        player->record = MakeRecord({}, static_cast<int>(c.recorded.x), static_cast<int>(c.recorded.y));
        player->preferWidthOverHeight = c.preferWidth;
        EXPECT_EQ(player->ScaledPosition(c.position), c.fitted) << c.position.x << " " << c.preferWidth;
    }
}

TEST_F(InputReplay, AtTheStreamsEndTheLastStateStaysTheSource) {
    player->StartPlaying(MakeRecord({{0, {"ps (5 6)", "mbs 0 d"}}}));
    EXPECT_TRUE(InputSync::IsPlaying());
    EXPECT_FALSE(InputSync::IsRecording()) << "a replay is not a recording";
    Step(3);
    EXPECT_FALSE(InputSync::IsPlaying());
    EXPECT_EQ(&InputSync::Input(), static_cast<IInput*>(player));
    // Nothing released the button in the record, so it is still held after the end.
    EXPECT_TRUE(InputSync::Input().GetMouseButton(0));

    ExpectError("This player is not playing.");
    // Stopping a player whose stream has ended logs the error and still removes its override.
    player->StopPlaying();
    EXPECT_EQ(&InputSync::Input(), &InputSync::GetDefaultInput());
}

TEST_F(InputReplay, ASyncPointJumpsTheClock) {
    // The empty frame at 10 s keeps the stream from ending while the sync points are tested.
    InputRecord& record = MakeRecord({{3, {"mbs 0 d"}}, {10, {}}});
    record.syncPoints = {{3, "Loaded", R"({"x": 1})"}, {4, "Finished", ""}};
    player->StartPlaying(record);
    Step(150); // 2.5 s
    EXPECT_FALSE(player->GetMouseButton(0));
    std::string data;
    EXPECT_TRUE(player->TrySynchronizeToPoint("Loaded", data));
    EXPECT_EQ(data, R"({"x": 1})");
    // The clock jumps from about 2.5 s to the point's 3 s, which makes the press at 3 s due on the
    // next step.
    EXPECT_NEAR(player->elapsedTime(), 3, 1e-4f);
    Step();
    EXPECT_TRUE(player->GetMouseButtonDown(0));

    ExpectError("The record sync point #1 has a different name ('Finished') than the one requested now ('Other')");
    // Points are taken in order, not looked up by name: a wrong name is logged, but the point is
    // used up and the call succeeds.
    EXPECT_TRUE(player->TrySynchronizeToPoint("Other", data));
    EXPECT_EQ(player->SyncPointCount(), 2);
    // Both points are used up, so the call fails and clears the data left from before.
    EXPECT_FALSE(player->TrySynchronizeToPoint("Loaded", data));
    EXPECT_EQ(data, "");
}

TEST_F(InputReplay, StartingTwiceOrWithoutARecordChangesNothing) {
    player->StartPlaying();
    EXPECT_FALSE(player->isPlaying);
    EXPECT_TRUE(log.Contains("There is no record to play."));
    // A lone empty frame at 10 s keeps the player busy through the ten steps below.
    player->StartPlaying(MakeRecord({{10, {}}}));
    float started = player->timeAtStart;
    Step(10);
    player->StartPlaying();
    EXPECT_EQ(player->timeAtStart, started);
    EXPECT_TRUE(log.Contains("Playing has already been started."));
}

TEST_F(InputReplay, APlayerThatGoesTakesItsOverrideAway) {
    engine::InputModule* module = InputSync::GetInputModule();
    // Disabling goes first because the player is used again afterwards; once destroyed, the
    // pointer must not be touched.
    for (bool destroy : {false, true}) {
        player->StartPlaying(MakeRecord({{0, {"mbs 0 d"}}}));
        Step(2); // the stream has ended, and the player is still the source
        EXPECT_EQ(module->InputOverride(), player);
        if (destroy)
            engine::DestroyImmediate(player->Object());
        else
            player->SetEnabled(false);
        EXPECT_EQ(&InputSync::Input(), &InputSync::GetDefaultInput()) << destroy;
        EXPECT_EQ(module->InputOverride(), nullptr) << destroy;
        if (!destroy) player->SetEnabled(true);
    }
}

TEST_F(InputReplay, AnotherSourceInstalledFirstStaysInstalled) {
    auto& other = engine::SceneObject::Create("Other").AddComponent<testing::FixedInput>();
    InputSync::SetInputOverride(&other);
    ExpectError("There is already an active input override");
    // The frame at 10 s keeps the player playing up to StopPlaying, so the refused override is the
    // one error expected.
    player->StartPlaying(MakeRecord({{0, {"mbs 0 d"}}, {10, {}}}));
    Step();
    EXPECT_TRUE(player->isPlaying);
    EXPECT_EQ(&InputSync::Input(), static_cast<IInput*>(&other));
    player->StopPlaying();
    // Stopping removes the player's own override and leaves one that another source installed.
    EXPECT_EQ(&InputSync::Input(), static_cast<IInput*>(&other));
}

} // namespace
} // namespace octolane
