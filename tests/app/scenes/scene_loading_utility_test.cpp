/*
 * Loads, unloads, activates and restarts small registered scenes, and checks the callbacks, log
 * messages and active scene that result. SetUp registers three scene names, each with a builder
 * that makes one root object, so other names such as "Menu" and "Nowhere" count as unknown.
 * Routines are either run to their end through RunToEnd or started by the host forms, in which
 * case the tests step frames until enough notes have arrived. Callbacks append to notes, whose
 * order and content show which of them ran. Expected errors are announced before the call that
 * logs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/scene_loading_utility.h"
#include "app/scenes/scene_utility.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::World;

// Has no behaviour of its own; it gives the routines a component to run on.
struct Host : engine::Component {};
REFLECT(Host, engine::Component) {}

class SceneLoadingUtilities : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builders keep only the pointer to the name, which is sound because string literals
        // live as long as the program.
        for (const char* name : {"Game", "Level Base", "Level 1"})
            engine::SceneLoading::Register(name, [name](std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
                // One root per scene: the restart test relies on this count.
                roots.push_back(engine::SceneObject::CreateDormant(std::string(name) + " root"));
            });
        host = &engine::SceneObject::Create("host").AddComponent<Host>();
    }

    /// Runs the routine to its end; false when it does not end within a second.
    bool RunToEnd(engine::Routine routine) {
        // A routine may already have ended when StartRoutine returns, as it does for an unknown
        // scene; the handle then reports that it is not running.
        engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
        return StepUntil([&] { return !handle.IsRunning(); }, 60);
    }

    Host* host = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SceneLoadingUtilities, ABatchLoadsTogetherSkipsUnknownNamesAndKeepsTheActiveScene) {
    // Kept for comparison, because a batch load must leave the active scene as it was.
    engine::Scene* active = World::ActiveScene();
    ExpectError("Scene Nowhere invalid or not found. Scene couldn't be loaded.");
    // The first callback must run while neither scene can be found yet, the second once both can.
    // The unknown name in the middle costs one error but does not hold up the other two.
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadScenesCoroutine(
        {"Level Base", "Nowhere", "Level 1"},
        [this] { notes.push_back(World::FindScene("Level Base") || World::FindScene("Level 1") ? "early" : "loaded"); },
        [this] { notes.push_back(World::FindScene("Level Base") && World::FindScene("Level 1") ? "ready" : "?"); })));
    EXPECT_EQ(notes, (std::vector<std::string>{"loaded", "ready"}));
    EXPECT_EQ(World::ActiveScene(), active);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(SceneLoadingUtilities, EmptyBatchesCallBackWithoutWaiting) {
    int calls = 0;
    // An empty load still calls both of its callbacks and an empty unload its single one, which
    // makes 3 with no frame stepped.
    host->StartRoutine(SceneLoadingUtility::LoadScenesCoroutine({}, [&] { ++calls; }, [&] { ++calls; }));
    host->StartRoutine(SceneLoadingUtility::UnloadScenesCoroutine({}, [&] { ++calls; }));
    EXPECT_EQ(calls, 3);
}

TEST_F(SceneLoadingUtilities, ASingleLoadEndsAwakeAndActiveOrAtOnceWhenUnknown) {
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadSceneCoroutine("Game", true, [this] { notes.push_back("game"); })));
    EXPECT_EQ(World::ActiveScene()->Name(), "Game");
    EXPECT_EQ(notes, std::vector<std::string>{"game"});

    ExpectError("Scene couldn't be loaded : scene 'Menu' invalid or not found.");
    // An unknown scene ends the routine inside StartRoutine and its callback is not called, so
    // notes keeps its one entry.
    engine::RoutineHandle unknown =
        host->StartRoutine(SceneLoadingUtility::LoadSceneCoroutine("Menu", false, [this] { notes.push_back("menu"); }));
    EXPECT_FALSE(unknown.IsRunning());
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(SceneLoadingUtilities, UnloadingWarnsAboutTheActiveSceneAndAlwaysCallsBack) {
    // Makes "Game" the active scene, so that unloading it triggers the warning; the unload goes
    // ahead all the same.
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadSceneCoroutine("Game", true)));
    ASSERT_TRUE(
        RunToEnd(SceneLoadingUtility::UnloadSceneCoroutine("Game", [this] { notes.push_back("game unloaded"); })));
    EXPECT_EQ(World::FindScene("Game"), nullptr);
    EXPECT_TRUE(log.Contains("Unloading active scene 'Game'."));

    // "Level 1" is registered but not loaded, and "Nowhere" further down is not registered at all.
    // Neither has anything to unload, yet both still call back, so a caller waiting on the
    // callback is not left hanging.
    RunToEnd(SceneLoadingUtility::UnloadSceneCoroutine("Level 1", [this] { notes.push_back("not loaded"); }));
    EXPECT_TRUE(log.Contains("Scene 'Level 1' is not loaded."));
    ExpectError("Scene 'Nowhere' is invalid.");
    RunToEnd(SceneLoadingUtility::UnloadSceneCoroutine("Nowhere", [this] { notes.push_back("invalid"); }));
    EXPECT_EQ(notes, (std::vector<std::string>{"game unloaded", "not loaded", "invalid"}));
}

TEST_F(SceneLoadingUtilities, TheHostFormsRunOnTheirHostAndStopWithIt) {
    // Both loads are under way at once. Only "Game" asks to become active, so it must be the
    // active scene even though "Level 1" is loaded too.
    SceneLoadingUtility::LoadSceneAsync(*host, "Game", true, [this] { notes.push_back("game"); });
    SceneLoadingUtility::LoadSceneAsync(*host, "Level 1", false, [this] { notes.push_back("level"); });
    // The host forms are followed through their callbacks: the size of notes tells when the next
    // stage may begin.
    ASSERT_TRUE(StepUntil([this] { return notes.size() == 2; }, 60));
    EXPECT_EQ(World::ActiveScene()->Name(), "Game");

    SceneLoadingUtility::UnloadSceneAsync(*host, "Level 1", [this] { notes.push_back("level unloaded"); });
    ASSERT_TRUE(StepUntil([this] { return notes.size() == 3; }, 60));
    EXPECT_EQ(World::FindScene("Level 1"), nullptr);

    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadScenesCoroutine({"Level Base", "Level 1"})));
    // The vector type is spelled out to pick the form that takes a list: a bare braced pair of
    // literals could also be read as the two pointers that build one std::string.
    SceneLoadingUtility::UnloadSceneAsync(*host, std::vector<std::string>{"Level Base", "Level 1"},
                                          [this] { notes.push_back("both unloaded"); });
    ASSERT_TRUE(StepUntil([this] { return notes.size() == 4; }, 60));
    EXPECT_EQ(World::FindScene("Level Base"), nullptr);
    EXPECT_EQ(World::FindScene("Level 1"), nullptr);

    // The routine belongs to the host: once the host's object is gone, the load never calls back.
    SceneLoadingUtility::LoadSceneAsync(*host, "Level 1", false, [this] { notes.push_back("too late"); });
    // Switching the object off before any frame is stepped stops the routine while it still waits,
    // so "too late" must be missing from the notes below.
    host->Object().SetActive(false);
    Step(30);
    EXPECT_EQ(notes, (std::vector<std::string>{"game", "level", "level unloaded", "both unloaded"}));
}

TEST_F(SceneLoadingUtilities, SetActiveSceneNeedsALoadedScene) {
    // A known scene that is not loaded and an unknown name are refused with different messages;
    // both calls return false.
    ExpectError("Scene Level 1 is not loaded");
    EXPECT_FALSE(SceneLoadingUtility::SetActiveScene("Level 1"));
    ExpectError("Scene Nowhere doesn't exists");
    EXPECT_FALSE(SceneLoadingUtility::SetActiveScene("Nowhere"));
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadScenesCoroutine({"Level 1"})));
    EXPECT_TRUE(SceneLoadingUtility::SetActiveScene("Level 1"));
    EXPECT_EQ(World::ActiveScene()->Name(), "Level 1");
}

TEST_F(SceneLoadingUtilities, RestartingReloadsTheActiveSceneAlone) {
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadSceneCoroutine("Game", true)));
    // Loaded without being made active, so "Game" stays the active scene and receives the object
    // created next.
    ASSERT_TRUE(RunToEnd(SceneLoadingUtility::LoadSceneCoroutine("Level 1")));
    engine::SceneObject& added = engine::SceneObject::Create("added");
    ASSERT_EQ(added.GetScene()->Name(), "Game");
    SceneRestartUtil::RestartScene();
    // The restart is complete after a single frame.
    Step();
    ASSERT_EQ(World::LoadedScenes().size(), 1u);
    EXPECT_EQ(World::ActiveScene()->Name(), "Game");
    // Only the root made by the builder is there: "added" was not carried over, and "Level 1" is
    // gone as well.
    EXPECT_EQ(World::ActiveScene()->RootObjects().size(), 1u);
}

} // namespace
} // namespace octolane
