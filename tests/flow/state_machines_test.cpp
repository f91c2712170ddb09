/*
 * Checks which state changes the game and level machines announce, and in which order. The fixture
 * loads a game, sets it playing and empties the notes, where "G:" marks game states and "L:" level
 * states. The table tests put the game back to playing before each case, so no case depends on how
 * the one before it ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "flow/state/run_end.h"
#include "flow_fixture.h"

namespace octolane::testing {
namespace {

using Notes = std::vector<std::string>;

class StateMachines : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        LoadGame();
        game = &Game();
        // The tests begin in the middle of play; what was announced on the way there is thrown
        // away.
        game->SetStartPlaying();
        FlowNotes::Take();
    }

    GameStateMachine* game = nullptr;
};

TEST_F(StateMachines, GameStatesAreAnnouncedOnlyWhenTheyChange) {
    struct Case {
        const char* what;
        std::function<void(GameStateMachine&)> act;
        Notes heard;
    };
    const Case cases[] = {
        {"start again while playing",
         [](GameStateMachine& g) { g.SetStartPlaying(); },
         {"G:StartPlaying", "G:Playing"}},
        {"pause and unpause",
         [](GameStateMachine& g) {
             g.SetPaused(true);
             // Pausing twice, and unpausing twice, is announced once, since the second call
             // changes nothing.
             g.SetPaused(true);
             g.SetPaused(false);
             g.SetPaused(false);
         },
         {"G:Pausing", "G:Paused", "G:Unpausing", "G:Playing"}},
        {"won twice",
         [](GameStateMachine& g) {
             g.Won();
             // Unlike pausing, Won runs its whole series again when called twice, and Lose still
             // works after it. Code that must end a run once uses TryWin and TryLose, tested
             // below.
             g.Won();
         },
         {"G:FinishPlaying", "G:Winning", "G:Won", "G:FinishPlaying", "G:Winning", "G:Won"}},
        {"lose after won",
         [](GameStateMachine& g) {
             g.Won();
             g.Lose();
         },
         {"G:FinishPlaying", "G:Winning", "G:Won", "G:FinishPlaying", "G:Losing", "G:Lost"}},
    };
    for (const Case& c : cases) {
        // Starting to play makes its own notes, so they are taken before the case acts.
        game->SetStartPlaying();
        FlowNotes::Take();
        c.act(*game);
        EXPECT_EQ(FlowNotes::Take(), c.heard) << c.what;
    }
    // The last case wins and then loses, and the later call decides the state.
    EXPECT_EQ(game->State(), GameState::Lost);
}

TEST_F(StateMachines, ARunEndsOnceWhateverEndsItLater) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Notes heard;
    };
    const Case cases[] = {
        {"win, then lose",
         [] {
             EXPECT_TRUE(TryWin());
             // The first result stands: the run is no longer playing, so this returns false and
             // announces nothing.
             EXPECT_FALSE(TryLose());
         },
         {"G:FinishPlaying", "G:Winning", "G:Won"}},
        {"lose, then win",
         [] {
             EXPECT_TRUE(TryLose());
             EXPECT_FALSE(TryWin());
         },
         {"G:FinishPlaying", "G:Losing", "G:Lost"}},
        {"win while paused",
         [this] {
             game->SetPaused(true);
             // A paused run cannot be won either. The notes end with the pause and the call
             // returns false.
             EXPECT_FALSE(TryWin());
         },
         {"G:Pausing", "G:Paused"}},
    };
    for (const Case& c : cases) {
        game->SetStartPlaying();
        FlowNotes::Take();
        c.act();
        EXPECT_EQ(FlowNotes::Take(), c.heard) << c.what;
    }
}

TEST_F(StateMachines, WithNoGameStateMachineARunCannotEnd) {
    // The object is gone at once and game now points at nothing usable, so the test goes on
    // through the free functions alone.
    engine::DestroyImmediate(*game);
    EXPECT_FALSE(TryWin());
    EXPECT_FALSE(TryLose());
}

TEST_F(StateMachines, UnloadingALevelTakesTheGameStateThroughUninitializingToNone) {
    LevelStateMachine& level = Level();
    level.UnloadLevel();
    EXPECT_EQ(FlowNotes::Take(),
              (Notes{"L:Uninitializing", "G:Uninitializing", "G:None", "L:Unloading", "L:Unloaded"}));
}

TEST_F(StateMachines, AGameMachineThatIsGoneHearsNoMoreLevelStates) {
    engine::DestroyImmediate(*game);
    EXPECT_EQ(GameStateMachine::Instance(), nullptr);
    Level().UnloadLevel();
    // The same unloading without a game machine gives the level's three states and no "G:" lines,
    // so a destroyed machine must no longer be listening.
    EXPECT_EQ(FlowNotes::Take(), (Notes{"L:Uninitializing", "L:Unloading", "L:Unloaded"}));
}

} // namespace
} // namespace octolane::testing
