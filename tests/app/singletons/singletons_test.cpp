/*
 * Checks the life cycle of the singleton kinds: what fills a slot, what empties it, and whether
 * asking for a missing instance makes one. Scene singletons are only looked up and give null when
 * absent; on-demand ones are made on a shared holder object; inter-scene ones live in the kept
 * scene and outlast loads; a naked one wraps a plain struct. The helper classes are tested for how
 * they treat duplicates. Where it matters that an object comes out of a loaded scene, a test
 * registers a builder with SceneLoading, and otherwise it creates objects directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/application/application_manager.h"
#include "app/singletons/inter_scene_singleton.h"
#include "app/singletons/naked_singleton.h"
#include "app/singletons/scene_singleton.h"
#include "app/singletons/singleton.h"
#include "app/singletons/singleton_helper.h"
#include "app/singletons/singleton_util.h"
#include "app/singletons/updateable_behaviour_scene_singleton.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

// Each of these classes passes itself to its base template, so each has a slot of its own and
// filling one says nothing about another.
class Referee : public SceneSingleton<Referee> {};
REFLECT(Referee, engine::Component) {}

class Inspector : public DebugSceneSingleton<Inspector> {};
REFLECT(Inspector, engine::Component) {}

class Rules : public LevelSceneSingleton<Rules> {};
REFLECT(Rules, engine::Component) {}

class Scenery : public LandscapeSceneSingleton<Scenery> {};
REFLECT(Scenery, engine::Component) {}

class Depot : public Singleton<Depot> {};
REFLECT(Depot, engine::Component) {}

class Drawer : public Singleton<Drawer> {};
REFLECT(Drawer, engine::Component) {}

class Keeper : public InterSceneSingleton<Keeper> {};
REFLECT(Keeper, engine::Component) {}

class Ticker : public UpdateableBehaviourSceneSingleton<Ticker> {
    void OnUpdate() override {}
};
REFLECT(Ticker, UpdateableBehaviour) {}

// A plain struct without an engine base. The initial 0 is what tells a fresh instance from one
// that was written to.
struct Settings {
    int value = 0;
};

class Singletons : public engine::testing::EngineTest {};

TEST_F(Singletons, SceneSingletonIsTheLastToWakeAndIsNeverMade) {
    // Asking must leave no trace: the slot is still empty on the next line.
    EXPECT_EQ(Referee::Instance(), nullptr);
    EXPECT_FALSE(Referee::InstanceCreated());
    // The builder makes dormant objects, so neither Referee wakes before the load brings both in.
    // They wake in root order, and the second one, waking last, ends up in the slot.
    engine::SceneLoading::Register("Pitch", [](std::vector<std::unique_ptr<SceneObject>>& roots) {
        for (const char* name : {"first", "second"}) {
            roots.push_back(SceneObject::CreateDormant(name));
            roots.back()->AddComponent<Referee>();
        }
    });
    engine::Scene* pitch = engine::SceneLoading::LoadNow("Pitch");
    ASSERT_NE(pitch, nullptr);
    Referee* second = pitch->RootObjects()[1]->GetComponent<Referee>();
    EXPECT_EQ(Referee::Instance(), second);
    // The first no longer holds the slot, so its end must not clear it. Only the destruction of
    // the holder, further down, does that.
    engine::DestroyImmediate(*pitch->RootObjects()[0]);
    EXPECT_EQ(Referee::Instance(), second);
    engine::DestroyImmediate(second->Object());
    EXPECT_EQ(Referee::Instance(), nullptr);
}

TEST_F(Singletons, ASceneSingletonOnAnInactiveObjectIsFoundBeforeItWakes) {
    SceneObject& object = SceneObject::Create("off");
    // A component on an inactive object has not woken and so has not entered itself in the slot.
    // Instance has to search the scene for it, inactive objects included.
    object.SetActive(false);
    Referee& referee = object.AddComponent<Referee>();
    EXPECT_EQ(Referee::Instance(), &referee);
}

TEST_F(Singletons, DebugAndLevelKindsKeepTheirOwnSlotAndShowTheirObject) {
    EXPECT_EQ(Inspector::Instance(), nullptr);
    Inspector& inspector = SceneObject::Create("inspector").AddComponent<Inspector>();
    EXPECT_EQ(Inspector::Instance(), &inspector);
    EXPECT_FALSE(SceneSingleton<Inspector>::InstanceCreated()) << "the debug slot is apart from the ordinary one";

    Rules& rules = SceneObject::Create("rules").AddComponent<Rules>();
    Scenery& scenery = SceneObject::Create("scenery").AddComponent<Scenery>();
    EXPECT_EQ(Rules::Instance(), &rules);
    EXPECT_EQ(Scenery::Instance(), &scenery);
    // Bound to the interface on purpose: this is the way for code that does not know the concrete
    // class to reach the object.
    IAsGameObject& level = rules;
    IAsGameObject& landscape = scenery;
    EXPECT_EQ(&level.AsGameObject(), &rules.Object());
    EXPECT_EQ(&landscape.AsGameObject(), &scenery.Object());
    engine::DestroyImmediate(rules.Object());
    EXPECT_EQ(Rules::Instance(), nullptr);
}

TEST_F(Singletons, OnDemandSingletonsShareOneHolderObject) {
    // The first call makes the holder object along with the component, and the second singleton is
    // added to that same object.
    Depot& depot = Depot::Instance();
    Drawer& drawer = Drawer::Instance();
    EXPECT_EQ(depot.Object().Name(), "Singletons (editor only)");
    EXPECT_EQ(&drawer.Object(), &depot.Object());
    EXPECT_EQ(&Depot::Instance(), &depot);
    // Making one explicitly is allowed only while there is none; a second is an error in the
    // caller's logic, not a replacement.
    EXPECT_THROW(Depot::CreateInstance(), std::logic_error);
    // A single root shows that two singletons and three calls to Instance made just one object.
    EXPECT_EQ(engine::World::ActiveScene()->RootObjects().size(), 1u);
}

TEST_F(Singletons, OnDemandSingletonFindsAnActiveOneFirst) {
    // The inactive one is made first, so a search that took whatever it met first would pick it.
    // The active one must win all the same.
    SceneObject& off = SceneObject::Create("off");
    off.SetActive(false);
    off.AddComponent<Depot>();
    Depot& placed = SceneObject::Create("placed").AddComponent<Depot>();
    EXPECT_EQ(&Depot::Instance(), &placed);
}

TEST_F(Singletons, AskingForANewSingletonWhileQuittingIsReported) {
    // The start hooks are run by hand ahead of the quit notice, and the flag is read on both sides
    // of the notice to show that it alone makes the change.
    engine::Application::RunStartHooks(engine::StartPoint::AfterFirstSceneWoke);
    EXPECT_FALSE(ApplicationManager::IsApplicationQuitting());
    engine::Application::NotifyQuit();
    EXPECT_TRUE(ApplicationManager::IsApplicationQuitting());
    ExpectError("Trying to instantiate a singleton of type Depot while application is quitting");
    // The call reports the error and still returns, since Instance hands out a reference and has
    // no null to give.
    Depot::Instance();
    EXPECT_TRUE(log.Contains("Trying to instantiate a singleton of type Depot"));
}

TEST_F(Singletons, InterSceneSingletonSurvivesLoadsAndALaterCopyDestroysItself) {
    // Made on demand, on an object named after the class, and put in the kept scene so that
    // loading another scene does not take it away.
    Keeper& keeper = Keeper::Instance();
    EXPECT_EQ(keeper.Object().Name(), "Keeper");
    EXPECT_EQ(keeper.Object().GetScene(), &engine::World::KeptScene());
    engine::SceneLoading::Register("Next", [](std::vector<std::unique_ptr<SceneObject>>& roots) {
        roots.push_back(SceneObject::CreateDormant("copy"));
        roots.back()->AddComponent<Keeper>();
    });
    // Load only asks for the scene, which arrives during the next step, unlike LoadNow. The copy
    // wakes there, finds the slot taken and asks for its own destruction.
    engine::SceneLoading::Load("Next");
    Step();
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    EXPECT_TRUE(log.Contains("Second instance of inter-scene singleton copy found in scene, destroying it."));
    // The copy is warned about in the step before, but its object may still be listed until
    // destruction is carried out, so the roots are looked at only after another frame.
    Step();
    EXPECT_TRUE(engine::World::FindScene("Next")->RootObjects().empty());
}

TEST_F(Singletons, GetOrCreateKeepsTheFirstOfSeveralAndWarnsOnce) {
    for (const char* name : {"a", "b", "c"})
        SceneObject::Create(name).AddComponent<Referee>();
    // Starts as the opposite of what is expected, so the check passes only if the call writes it.
    // The next test does the same with true.
    bool existed = false;
    Referee& kept = SingletonUtil::GetOrCreateInterSceneSingleton<Referee>(existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(kept.Object().Name(), "a");
    // The whole list of warnings is compared, so one warning for each surplus copy would fail. The
    // count of 3 includes the instance that is kept.
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning),
              (std::vector<std::string>{"3 instances of Referee have been found and will be cleaned"}));
    // The surplus copies are gone only after a frame, so the search waits for it.
    Step();
    EXPECT_EQ(SingletonUtil::FindAllInScenes<Referee>().size(), 1u);
}

TEST_F(Singletons, GetOrCreateMakesAKeptObjectOfTheGivenOrClassName) {
    bool existed = true;
    Referee& made = SingletonUtil::GetOrCreateInterSceneSingleton<Referee>(existed);
    EXPECT_FALSE(existed);
    // No name was passed, so the object takes the name of the class.
    EXPECT_EQ(made.Object().Name(), "Referee");
    EXPECT_EQ(made.Object().GetScene(), &engine::World::KeptScene());
}

TEST_F(Singletons, AssignSingletonInstanceRefusesASecondAndBlamesOnlyBuiltScenes) {
    // A local slot, not the one the class keeps: the helper works on whichever reference its
    // caller hands in.
    engine::Ref<Referee> slot;
    Referee& first = SceneObject::Create("first").AddComponent<Referee>();
    Referee& second = SceneObject::Create("second").AddComponent<Referee>();
    EXPECT_TRUE(SingletonHelper::AssignSingletonInstance(first, slot));
    EXPECT_FALSE(SingletonHelper::AssignSingletonInstance(second, slot)); // the first lives in a made-up scene
    // The refused component's object is marked for destruction at once, while the slot keeps what
    // it held.
    EXPECT_TRUE(second.Object().IsDestroying());
    EXPECT_EQ(slot.Get(), &first);

    // An instance that came out of a registered scene is the case where a duplicate is reported as
    // an error and not just removed.
    engine::SceneLoading::Register("Built", [](std::vector<std::unique_ptr<SceneObject>>& roots) {
        roots.push_back(SceneObject::CreateDormant("built"));
        roots.back()->AddComponent<Referee>();
    });
    engine::Scene* built = engine::SceneLoading::LoadNow("Built");
    // The slot is pointed at the loaded instance by hand, because the helper judges by the scene
    // of what the slot already holds.
    slot = engine::Ref<Referee>(built->RootObjects()[0]->GetComponent<Referee>());
    Referee& third = SceneObject::Create("third").AddComponent<Referee>();
    ExpectError("Another instance of Referee already exists in the scene");
    EXPECT_FALSE(SingletonHelper::AssignSingletonInstance(third, slot));
    EXPECT_TRUE(log.Contains("Another instance of Referee already exists in the scene"));
}

TEST_F(Singletons, UpdateableSceneSingletonReportsItsAbsence) {
    // Unlike the plain scene singleton, this kind logs an error when asked for before it exists,
    // besides giving null.
    ExpectError("Instance of Ticker not created yet");
    EXPECT_EQ(Ticker::Instance(), nullptr);
    Ticker& ticker = SceneObject::Create("ticker").AddComponent<Ticker>();
    EXPECT_EQ(Ticker::Instance(), &ticker);
    engine::DestroyImmediate(ticker.Object());
    // InstanceCreated is used here because Instance would log the error for an absent singleton
    // again.
    EXPECT_FALSE(Ticker::InstanceCreated());
}

TEST_F(Singletons, NakedSingletonIsMadeOnceUntilDestroyed) {
    EXPECT_FALSE(NakedSingleton<Settings>::InstanceCreated());
    // The first call makes the struct and the write goes into it; the next call must return the
    // same one, still holding 3.
    NakedSingleton<Settings>::Instance().value = 3;
    EXPECT_EQ(NakedSingleton<Settings>::Instance().value, 3);
    NakedSingleton<Settings>::DestroyInstance();
    // After DestroyInstance the next call makes a new struct, so the value is back at 0.
    EXPECT_EQ(NakedSingleton<Settings>::Instance().value, 0);
}

} // namespace
} // namespace octolane
