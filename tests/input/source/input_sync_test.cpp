/*
 * Checks how InputSync chooses between the live input and an installed override, and how it keeps
 * the UI's input module in step with that choice. FixedInput stands for the override, because it
 * serves as both the game's IInput and the UI's PointerInput. The later tests unload scenes or
 * destroy the override to show that neither a lost module nor a lost source is left in use.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "input/source/fixed_input.h"
#include "input/source/input_sync.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector2;

class InputSyncing : public engine::testing::EngineTest {
protected:
    // Returns the module of the new event system, the place where the UI's override is kept.
    engine::InputModule& MakeEventSystem(std::string_view name = "EventSystem") {
        return engine::SceneObject::Create(name).AddComponent<engine::EventSystem>().Module();
    }
    testing::FixedInput& MakeOverride(std::string_view name = "Replay") {
        return engine::SceneObject::Create(name).AddComponent<testing::FixedInput>();
    }
};

TEST_F(InputSyncing, AnOverrideAnswersForTheGameAndTheUI) {
    engine::InputModule& module = MakeEventSystem();
    testing::FixedInput& replay = MakeOverride();
    EXPECT_FALSE(InputSync::Input().GetMouseButton(0));

    InputSync::SetInputOverride(&replay);
    EXPECT_EQ(&InputSync::Input(), &replay);
    EXPECT_EQ(module.InputOverride(), &replay);
    // The game and the UI read the same object through its two base types.
    EXPECT_EQ(InputSync::EngineBaseInput(), &replay);

    InputSync::SetInputOverride(nullptr);
    EXPECT_EQ(&InputSync::Input(), &InputSync::GetDefaultInput());
    EXPECT_EQ(module.InputOverride(), nullptr);
}

TEST_F(InputSyncing, ASecondOverrideChangesNothing) {
    engine::InputModule& module = MakeEventSystem();
    testing::FixedInput& first = MakeOverride("First");
    testing::FixedInput& second = MakeOverride("Second");
    InputSync::SetInputOverride(&first);
    // The first override has to be removed before another can go in; a refused one reaches neither
    // the game nor the module.
    ExpectError("There is already an active input override");
    InputSync::SetInputOverride(&second);
    EXPECT_EQ(&InputSync::Input(), &first);
    EXPECT_EQ(module.InputOverride(), &first);
}

TEST_F(InputSyncing, RemovingWithNoneInstalledClearsTheUIsOverride) {
    engine::InputModule& module = MakeEventSystem();
    testing::FixedInput& other = MakeOverride("Other");
    // Set on the module directly, so InputSync has no override of its own when it is told to
    // remove one.
    module.SetInputOverride(&other);
    InputSync::SetInputOverride(nullptr);
    EXPECT_EQ(module.InputOverride(), nullptr);
}

TEST_F(InputSyncing, InstallingReplacesAnotherOverrideOfTheUIWithAnError) {
    engine::InputModule& module = MakeEventSystem();
    testing::FixedInput& other = MakeOverride("Tool");
    testing::FixedInput& replay = MakeOverride();
    module.SetInputOverride(&other);
    // InputSync holds no override here, so the install goes ahead; the message names the object
    // that loses its place in the module.
    ExpectError("There is already an input override (Tool), it will be replaced.");
    InputSync::SetInputOverride(&replay);
    EXPECT_EQ(module.InputOverride(), &replay);
}

TEST_F(InputSyncing, WithoutAnEventSystemTheOverrideReachesTheGameAlone) {
    testing::FixedInput& replay = MakeOverride();
    // The missing event system is logged as an error, yet the game's side of the override is still
    // installed.
    ExpectError("There is no current EventSystem in the scene !");
    InputSync::SetInputOverride(&replay);
    EXPECT_EQ(&InputSync::Input(), &replay);
    EXPECT_TRUE(log.Contains("no UI input module"));

    ExpectError("BaseInputModule returned by GetInputModule is null");
    // The UI's input is reached through the module, so without one the result is null even though
    // an override is installed.
    EXPECT_EQ(InputSync::EngineBaseInput(), nullptr);
}

TEST_F(InputSyncing, TheLiveSourceOutlivesTheFirstScenesModule) {
    engine::Scene& startUp = engine::World::CreateScene("Start-up");
    engine::World::SetActiveScene(startUp);
    MakeEventSystem();
    // Asks for the live source while the first scene's module exists, so anything it kept from
    // that module would be stale after the unload.
    EXPECT_FALSE(InputSync::Input().GetMouseButton(0));
    engine::World::UnloadScene(startUp);
    engine::World::SetActiveScene(engine::World::CreateScene("Game"));
    MakeEventSystem();

    // Live input has to come through after the change of scene, with both the press and its
    // position.
    PointerDown({30, 40});
    Step();
    EXPECT_TRUE(InputSync::Input().GetMouseButtonDown(0));
    EXPECT_EQ(InputSync::Input().mousePosition(), Vector2(30, 40));
}

TEST_F(InputSyncing, ALaterScenesModuleReadsTheInstalledOverride) {
    engine::Scene& startUp = engine::World::CreateScene("Start-up");
    engine::World::SetActiveScene(startUp);
    MakeEventSystem();
    engine::World::SetActiveScene(engine::World::CreateScene("Game"));
    // Made after the game scene became active, so unloading the start-up scene does not take the
    // override with it.
    testing::FixedInput& replay = MakeOverride();
    InputSync::SetInputOverride(&replay);
    engine::World::UnloadScene(startUp);

    // This module did not exist when the override was installed, so it has to pick the override up
    // by itself.
    engine::InputModule& module = MakeEventSystem();
    EXPECT_EQ(InputSync::GetInputModule(), &module);
    EXPECT_EQ(module.InputOverride(), &replay);
}

TEST_F(InputSyncing, ADestroyedOverrideLeavesTheLiveSource) {
    testing::FixedInput& replay = MakeOverride();
    MakeEventSystem();
    InputSync::SetInputOverride(&replay);
    // Destroyed without SetInputOverride(nullptr) first: the source has to withdraw, or Input()
    // would return a dead object.
    engine::DestroyImmediate(replay.Object());
    EXPECT_EQ(&InputSync::Input(), &InputSync::GetDefaultInput());
}

} // namespace
} // namespace octolane
