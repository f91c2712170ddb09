/*
 * Builds small scenes and checks how objects are found by path, name or type, and how messages and
 * method calls reach components by name. SceneWith registers a scene and loads it at once, so
 * scenes stand in the order in which a test creates them, and searches across scenes depend on
 * that order. Paths join object names with "." and begin at a root. The reference types build on
 * the same paths, but can hold a direct link instead.
 */
#include <gtest/gtest.h>

#include "app/scenes/scene_reference.h"
#include "app/scenes/scene_utility.h"
#include "engine/scene/scene_loading.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

// An empty component type for the typed searches to look for.
struct Player : engine::Component {};
REFLECT(Player, engine::Component) {}

class SceneQueries : public engine::testing::EngineTest {
protected:
    /// A loaded scene whose root "_scene" holds the given children.
    static engine::Scene& SceneWith(const char* name, std::vector<const char*> children) {
        // The builder copies the vector but not the characters, so the names passed in must be
        // literals or otherwise outlive the registration.
        engine::SceneLoading::Register(name, [children](std::vector<std::unique_ptr<SceneObject>>& roots) {
            roots.push_back(SceneObject::CreateDormant("_scene"));
            // Each child gets a Player while the root gets none, which the tests on references
            // rely on.
            for (const char* child : children)
                roots.back()->AddDormantChild(child).AddComponent<Player>();
        });
        return *engine::SceneLoading::LoadNow(name);
    }
};

TEST_F(SceneQueries, PathsAreSearchedSceneBySceneFromTheirRoots) {
    SceneWith("First", {"_enemy"});
    engine::Scene& second = SceneWith("Second", {"_player"});
    engine::Scene& third = SceneWith("Third", {"_player"});
    // Being inactive must not hide the object: the search within "Third" and the count of all
    // players still include it.
    third.RootObjects()[0]->Children()[0]->SetActive(false);

    // "First" has a matching root but no such child, so the search moves on to "Second" and stops
    // there, before "Third".
    engine::Transform* found = SceneUtility::FindByPath("_scene._player");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Object().GetScene(), &second);
    EXPECT_EQ(SceneUtility::FindByPathInScene<Player>("Third", "_scene._player"),
              third.RootObjects()[0]->Children()[0]->GetComponent<Player>());
    EXPECT_EQ(SceneUtility::FindByPathInScene<Player>("Nowhere", "_scene._player"), nullptr);

    engine::Transform* best = nullptr;
    // A full match leaves the second argument null. Each scene has a root of this name, and the
    // first one loaded wins.
    EXPECT_EQ(SceneUtility::FindByPath("_scene", best)->Object().GetScene()->Name(), "First");
    EXPECT_EQ(best, nullptr);
    EXPECT_EQ(SceneUtility::FindByPath("_player"), nullptr); // a path without "." names a root
    EXPECT_EQ(SceneUtility::FindObjectOfTypeInScene<Player>("_player"), found->Object().GetComponent<Player>());
    // The three are "_enemy" in "First" and a "_player" in each of the other two scenes.
    EXPECT_EQ(SceneUtility::FindAllObjectOfTypeInScene<Player>().size(), 3u);
}

TEST_F(SceneQueries, ReferencesFollowTheirLinkOrTheirPath) {
    // With neither link nor path a reference is empty, which is not the same as broken.
    SceneReferenceOf<Player> fresh;
    EXPECT_EQ(fresh.Name(), "(empty)");
    EXPECT_FALSE(fresh.IsPathBroken());
    EXPECT_EQ(fresh.Reference(), nullptr);

    engine::Scene& scene = SceneWith("Level", {"_player"});
    SceneObject& root = *scene.RootObjects()[0];
    SceneReferenceOf<Player> byPath;
    byPath.SetPath("_scene._player");
    EXPECT_EQ(byPath.Reference(), root.Children()[0]->GetComponent<Player>());
    // The path splits at its last ".": what stands before it is the hierarchy path, what follows
    // is the name.
    EXPECT_EQ(byPath.HierarchyPath(), "_scene");
    EXPECT_EQ(byPath.Name(), "_player");

    SceneReferenceOf<Player> toRoot;
    toRoot.SetPath("_scene");
    EXPECT_EQ(toRoot.Reference(), nullptr); // the root has no Player
    // Broken refers to the path, not to the component: the object is there, so a missing Player
    // gives a null reference but no broken path.
    EXPECT_FALSE(toRoot.IsPathBroken());

    TransformReference linked;
    linked.SetPath("_scene._player");
    // Setting a link clears the stored path, so from here on the reference depends on the object
    // alone.
    linked.SetReference(&root);
    EXPECT_EQ(linked.Path(), "");
    EXPECT_EQ(linked.Reference(), &root.GetTransform());
    // Destroying the root takes its child along. The linked reference has no path left that could
    // be broken, while byPath still holds one that no longer leads anywhere.
    engine::DestroyImmediate(root);
    EXPECT_EQ(linked.Reference(), nullptr);
    EXPECT_FALSE(linked.IsPathBroken());
    EXPECT_TRUE(byPath.IsPathBroken());
}

/// Counts the messages it receives.
struct Hearer : engine::Component {
    void Hello() { ++count; }
    int count = 0;
};
// Listing Hello here is what makes it reachable through the string "Hello".
REFLECT(Hearer, engine::Component) { METHODS(Hello); }

TEST_F(SceneQueries, BroadcastsReachEveryActiveHierarchy) {
    Hearer& root = SceneObject::Create("root").AddComponent<Hearer>();
    SceneObject& child = SceneObject::Create("child", &root.GetTransform());
    Hearer& below = child.AddComponent<Hearer>();
    SceneObject& off = SceneObject::Create("off");
    Hearer& silent = off.AddComponent<Hearer>();
    off.SetActive(false);
    // The plain form starts at the roots, so each component in an active hierarchy hears the
    // message once.
    SceneUtility::BroadcastMessageToScene("Hello");
    EXPECT_EQ(root.count, 1);
    EXPECT_EQ(below.count, 1);
    EXPECT_EQ(silent.count, 0);
    // The typed form broadcasts from each Hearer downwards. "child" is reached from the root and
    // from itself, which takes its count from 1 to 3.
    SceneUtility::BroadcastMessageToScene<Hearer>("Hello");
    EXPECT_EQ(below.count, 3); // from the root's hierarchy and from its own
    ExpectError("BroadcastMessage Goodbye has no receiver!");
    SceneUtility::BroadcastMessageToScene<Hearer>("Goodbye");
}

TEST_F(SceneQueries, MethodsAreInvokedByNameOnTheAcceptedComponentsOfActiveObjects) {
    Hearer& accepted = SceneObject::Create("accepted").AddComponent<Hearer>();
    Hearer& rejected = SceneObject::Create("rejected").AddComponent<Hearer>();
    SceneObject& off = SceneObject::Create("off");
    Hearer& inactive = off.AddComponent<Hearer>();
    off.SetActive(false);
    SceneObject::Create("bare").AddComponent<Player>(); // has no such method: passed over
    // The predicate decides per component, here by the name of its object, and the empty braces
    // pass no arguments.
    SceneUtility::InvokeMethodOnSceneBehaviours(
        "Hello", [](engine::Component& component) { return component.Object().Name() != "rejected"; }, {});
    EXPECT_EQ(accepted.count, 1);
    EXPECT_EQ(rejected.count, 0);
    EXPECT_EQ(inactive.count, 0);
    EXPECT_EQ(SceneUtility::FindObjectOfTypeInScene("off"), &off.GetTransform()) << "inactive objects are found";
    EXPECT_EQ(SceneUtility::FindObjectOfTypeInScene("nobody"), nullptr);
}

} // namespace
} // namespace octolane
