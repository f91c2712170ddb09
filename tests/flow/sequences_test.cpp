/*
 * Tests two ways of moving through a game: a manager that runs one stage at a time, and the game
 * loop that announces levels. The stages write their starts, stops and animations into the shared
 * notes, and Take reads and empties them, so each check sees just what happened since the last
 * one. The game loop tests do the same with a list of their own, filled by handlers on the loop's
 * events. Both compare whole lists, so a missing, extra or misplaced event fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "flow/sequences/game_loop.h"
#include "flow/sequences/sequence_manager.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using Notes = std::vector<std::string>;

// All stages of all managers in a test write here, so a test with two managers has to take the
// first one's notes before it makes the second.
engine::RunLocal<Notes> notes;

/// A stage that notes its starts and stops; with a slow exit, it takes a frame to leave.
struct Stage : engine::Component, ISequence {
    void StartSequence() override { notes->push_back("start " + Object().Name()); }
    void StopSequence() override { notes->push_back("stop " + Object().Name()); }
};

// The exit is noted before the wait, so a test can see the manager holding between "leaving A" and
// "stop A". The animation switches its target off itself once the frame has passed.
struct SlowExitStage : Stage, ISequenceOutroAnimator {
    engine::Routine AnimateOutro(engine::Ref<engine::Component> target) override {
        notes->push_back("leaving " + target->Object().Name());
        co_await engine::NextFrame();
        target->Object().SetActive(false);
    }
};

// The mirror of the slow exit: the target stays inactive for a frame and is switched on by the
// animation, and only then is the start due.
struct SlowEntryStage : Stage, ISequenceIntroAnimator {
    engine::Routine AnimateIntro(engine::Ref<engine::Component> target) override {
        notes->push_back("entering " + target->Object().Name());
        co_await engine::NextFrame();
        target->Object().SetActive(true);
    }
};

struct StageSet : AbstractSequenceSet<Stage> {};

struct StageManager : AbstractSequenceManager<Stage> {
    // The set is looked up on the manager's own object, so it has to be there before the manager
    // wakes. Without one the lookup finds nothing, and the manager reports an error that names the
    // object.
    void OnWake() override { InitializeOnAwake(GetComponent<StageSet>(), nullptr, nullptr); }
};

class Sequences : public engine::testing::EngineTest {
protected:
    /// A manager over stages of class S named A, B, C..., the ones listed active.
    template <class S = Stage>
    StageManager& MakeManager(std::vector<bool> active) {
        SceneObject& object = SceneObject::Create("Stages");
        // Kept inactive while it is put together, so the manager wakes with its set and all its
        // stages in place.
        object.SetActive(false);
        for (size_t i = 0; i < active.size(); ++i) {
            // The letter follows the index: the child at 2 is named "C", so the notes tell which
            // stage ran.
            SceneObject& child = SceneObject::Create(std::string(1, char('A' + i)), &object.GetTransform());
            child.AddComponent<S>();
            child.SetActive(active[i]);
        }
        object.AddComponent<StageSet>();
        StageManager& manager = object.AddComponent<StageManager>();
        object.SetActive(true);
        Step();
        return manager;
    }

    static Notes Take() { return std::exchange(*notes, {}); }
};

TEST_F(Sequences, TheFirstActiveChildStartsOrTheFirstWhenNoneIs) {
    StageManager& none = MakeManager({false, false, false});
    EXPECT_EQ(none.SequenceIndex(), 0);
    EXPECT_EQ(Take(), Notes{"start A"});

    StageManager& third = MakeManager({false, false, true, true});
    EXPECT_EQ(third.SequenceIndex(), 2);
    // C and D were both active. The manager starts the first of them and switches the other off,
    // so a single stage is left on.
    EXPECT_EQ(Take(), Notes{"start C"});
    EXPECT_TRUE(third.CurrentSequence()->Object().ActiveSelf());
    EXPECT_FALSE(third.GetTransform().GetChild(3).Object().ActiveSelf()) << "the others wait inactive";
}

TEST_F(Sequences, NextSequenceEndsTheCurrentOneAndWrapsAfterTheLast) {
    StageManager& manager = MakeManager({true, false});
    // Drops the "start A" of the set-up, so the next check sees just the change.
    Take();
    EXPECT_TRUE(manager.HasNextSequence());
    manager.StartNextSequence();
    // The extra parentheses are needed because the macro would take the comma inside the braces as
    // the start of another argument.
    EXPECT_EQ(Take(), (Notes{"stop A", "start B"}));
    EXPECT_FALSE(manager.GetTransform().GetChild(0).Object().ActiveSelf());
    EXPECT_FALSE(manager.HasNextSequence());
    // HasNextSequence is false on the last stage, but starting the next one still works and goes
    // round to index 0. A caller that wants to stop at the end has to ask first.
    manager.StartNextSequence();
    EXPECT_EQ(Take(), (Notes{"stop B", "start A"}));
    EXPECT_EQ(manager.SequenceIndex(), 0);
}

TEST_F(Sequences, ASequenceThatAnimatesItsExitIsWaitedFor) {
    StageManager& manager = MakeManager<SlowExitStage>({true, false});
    Take();
    manager.StartNextSequence();
    // A is still on its way out, so neither its stop nor B's start may be noted before a frame has
    // passed.
    EXPECT_EQ(Take(), Notes{"leaving A"});
    Step();
    EXPECT_EQ(Take(), (Notes{"stop A", "start B"}));
}

TEST_F(Sequences, ASequenceThatAnimatesItsEntryStartsOnceItIsIn) {
    StageManager& manager = MakeManager<SlowEntryStage>({false, false});
    // MakeManager has already stepped one frame, and A has still just begun its entry. It counts
    // as started a frame later.
    EXPECT_EQ(Take(), Notes{"entering A"});
    EXPECT_FALSE(manager.GetTransform().GetChild(0).Object().ActiveSelf())
        << "the entry switches it on, not the manager";
    Step();
    EXPECT_EQ(Take(), Notes{"start A"});
    EXPECT_TRUE(manager.GetTransform().GetChild(0).Object().ActiveSelf());
}

TEST_F(Sequences, AManagerWithoutASetOrSequenceSaysSo) {
    SceneObject& object = SceneObject::Create("Lonely");
    ExpectError("SequenceSet is not defined on Lonely. Use InitializeOnAwake");
    object.AddComponent<StageManager>();
    Step();
    StageManager& manager = MakeManager({true});
    // This stage belongs to no set. Asking for it must give the error and leave the running
    // sequence at index 0.
    Stage& stranger = SceneObject::Create("Stranger").AddComponent<Stage>();
    ExpectError("Sequence Stranger not found in sequence set Stages");
    manager.StartSequence(stranger);
    EXPECT_EQ(manager.SequenceIndex(), 0);
}

class GameLoops : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The handlers are added before any call on the loop, so the first event is heard as well.
        loop = &SceneObject::Create("Loop").AddComponent<GameLoop>();
        loop->OnGameNewed.Add(this, &GameLoops::Newed);
        loop->OnGameStarting.Add(this, &GameLoops::Starting);
        loop->OnGameStarted.Add(this, &GameLoops::Started);
        loop->OnLevelUnloading.Add(this, &GameLoops::Unloading);
        loop->OnLevelUnloaded.Add(this, &GameLoops::Unloaded);
        loop->OnLevelLoading.Add(this, &GameLoops::Loading);
        loop->OnLevelLoaded.Add(this, &GameLoops::Loaded);
        loop->OnLevelStarted.Add(this, &GameLoops::LevelStarted);
        loop->OnLevelStopped.Add(this, &GameLoops::LevelStopped);
        loop->OnLevelExited.Add(this, &GameLoops::Exited);
    }

    void Newed() { heard.push_back("game newed"); }
    void Starting() { heard.push_back("game starting"); }
    void Started() { heard.push_back("game started"); }
    void Unloading(int level) { heard.push_back("unloading " + std::to_string(level)); }
    void Unloaded(int level) { heard.push_back("unloaded " + std::to_string(level)); }
    void Loading(int level) { heard.push_back("loading " + std::to_string(level)); }
    void Loaded(int level) { heard.push_back("loaded " + std::to_string(level)); }
    void LevelStarted(int level) { heard.push_back("started " + std::to_string(level)); }
    void LevelStopped(int level) { heard.push_back("stopped " + std::to_string(level)); }
    void Exited(int level, LevelExitReason reason) {
        // The reason is noted as its number. The tests expect 0 for a completed level, 1 for a
        // failed one and 2 for one that was left.
        heard.push_back("exited " + std::to_string(level) + " " + std::to_string(int(reason)));
    }

    GameLoop* loop = nullptr;
    Notes heard;
};

TEST_F(GameLoops, EveryTransitionIsAnnouncedInOrder) {
    loop->SetLevel(3);
    // A fresh loop is on level -1, and SetLevel unloads that before it loads 3, so listeners for
    // unloading must cope with -1.
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"unloading -1", "unloaded -1", "loading 3", "loaded 3"}));
    loop->StartGame();
    // Starting a game that already runs is silent, so the two calls give one pair of events.
    loop->StartGame();
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"game starting", "game started"}));
    EXPECT_FALSE(loop->IsLevelStarted());
    // With this on, loading a level also starts it, which is why the next list ends in "started
    // 4". SetLevel(3) above ran without it and left the level unstarted.
    loop->SetIsAutoStartingLevel(true);
    EXPECT_TRUE(loop->IsAutoStartingLevel());
    loop->NextLevel();
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"unloading 3", "unloaded 3", "loading 4", "loaded 4", "started 4"}));
    EXPECT_TRUE(loop->IsLevelStarted());
    loop->LogMethodName();
    EXPECT_TRUE(heard.empty()) << "it announces nothing";
    loop->FailLevel();
    EXPECT_FALSE(loop->IsLevelStarted());
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"stopped 4", "exited 4 1"}));
    // The level was already stopped by the failure, so ending the game just unloads it and returns
    // the index to NoLevel.
    loop->EndGame();
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"unloading 4", "unloaded 4"}));
    EXPECT_FALSE(loop->IsGameStarted());
    EXPECT_EQ(loop->CurrentLevelIndex(), GameLoop::NoLevel);
}

TEST_F(GameLoops, EachWayOutOfALevelStopsItAndSaysWhy) {
    loop->NewGame();
    EXPECT_EQ(std::exchange(heard, {}), Notes{"game newed"});
    loop->SetLevel(2);
    heard.clear();
    // Each way out is a pointer to a method with the line it must produce, so one loop can run all
    // three on the same level.
    const struct {
        void (GameLoop::*exit)();
        const char* exited;
    } ways[] = {{&GameLoop::CompleteLevel, "exited 2 0"},
                {&GameLoop::FailLevel, "exited 2 1"},
                {&GameLoop::LeaveLevel, "exited 2 2"}};
    for (const auto& way : ways) {
        // The index stays at 2 after each way out, even after completing the level, so the next
        // round can start it again without loading.
        loop->StartLevel();
        (loop->*way.exit)();
        EXPECT_FALSE(loop->IsLevelStarted());
        EXPECT_EQ(std::exchange(heard, {}), (Notes{"started 2", "stopped 2", way.exited}));
    }
    // Restarting goes through a full unload and load of the same level. No "started 2" follows, as
    // automatic starting was not switched on here.
    loop->RestartLevel();
    EXPECT_EQ(std::exchange(heard, {}), (Notes{"unloading 2", "unloaded 2", "loading 2", "loaded 2"}));
}

REFLECT(Stage, engine::Component) {}
REFLECT(SlowExitStage, Stage) {}
REFLECT(SlowEntryStage, Stage) {}
REFLECT(StageSet, engine::Component) {}
REFLECT(StageManager, engine::Component) {}

} // namespace
} // namespace octolane
