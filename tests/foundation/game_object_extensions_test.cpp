/*
 * Checks the helpers that find, create, copy, move and destroy scene objects and their components.
 * Every test starts from a fresh Root object made by the fixture and hangs its children below it.
 * Several tests depend on when destruction takes effect: some helpers act at once, others leave
 * the object alive until Step runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/scene/game_object_extensions.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Answers a message by name.
class MessageBell : public engine::Component {
public:
    void Ring() { ++rings; }
    int rings = 0;
};
// Registers Ring with reflection, which is what lets the tests call it by its name as a string.
REFLECT(MessageBell, engine::Component) { METHODS(Ring); }

/// What a ringing component offers, whatever its class.
class IRinging {
public:
    virtual ~IRinging() = default;
    virtual int Rings() const = 0;
};

/// A bell found through its interface.
class RingingBell : public engine::Component, public IRinging {
public:
    int Rings() const override { return 1; }
};
// Only the engine base is listed here; IRinging is not, yet the lookups below must find it.
REFLECT(RingingBell, engine::Component) {}

class GameObjects : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base set-up runs first. A pointer is kept because a reference member would have to
        // be bound when the fixture is constructed, before this method runs.
        rootObject = &SceneObject::Create("Root");
    }
    SceneObject& Root() { return *rootObject; }

    SceneObject& Child(SceneObject& parent, const char* name) {
        return SceneObject::Create(name, &parent.GetTransform());
    }
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        names.reserve(objects.size());
        for (SceneObject* o : objects)
            names.push_back(o->Name());
        return names;
    }

    SceneObject* rootObject = nullptr;
};

TEST_F(GameObjects, GetOrCreateAddsOnlyWhenMissingOrGoing) {
    MessageBell& bell = GameObjectExtensions::GetOrCreateComponent<MessageBell>(Root());
    EXPECT_EQ(&GameObjectExtensions::GetOrCreateComponent<MessageBell>(Root()), &bell);
    // After this line bell serves only as an address to compare with; the component itself is
    // gone.
    engine::DestroyImmediate(bell);
    EXPECT_NE(&GameObjectExtensions::GetOrCreateComponent<MessageBell>(Root()), &bell);
}

TEST_F(GameObjects, ChildListsWalkTheHierarchyAndSkipBranchesWithoutTheComponent) {
    SceneObject& a = Child(Root(), "A");
    Child(a, "A1").AddComponent<MessageBell>();
    Child(Root(), "B").AddComponent<MessageBell>();
    // The plain walk goes depth first, so A1 comes between its parent A and B.
    EXPECT_EQ(Names(GameObjectExtensions::GetChilds(Root(), GetChildOption::FullHierarchy)),
              (std::vector<std::string>{"A", "A1", "B"}));
    // A has no bell, so its whole branch is cut off and A1 is not listed, although it has one.
    EXPECT_EQ(Names(GameObjectExtensions::GetChilds<MessageBell>(Root(), GetChildOption::FullHierarchy)),
              (std::vector<std::string>{"B"}));
    // Unlike the filtered list, this search passes through A and finds the bell on A1.
    EXPECT_EQ(GameObjectExtensions::FindComponentInChildren<MessageBell>(Root(), true),
              a.Children()[0]->GetComponent<MessageBell>());
    EXPECT_EQ(GameObjectExtensions::GetComponentInParentHierarchy<MessageBell>(Root()), nullptr);
}

TEST_F(GameObjects, InterfacesAreFoundOnTheObjectAndAboveItButNotWhileGoing) {
    SceneObject& child = Child(Root(), "Child");
    EXPECT_EQ(GameObjectExtensions::GetComponentAs<IRinging>(child), nullptr);
    RingingBell& above = Root().AddComponent<RingingBell>();
    // The cast gives the address of the interface part, which under multiple inheritance may
    // differ from the address of the component.
    EXPECT_EQ(GameObjectExtensions::GetComponentAsInParentHierarchy<IRinging>(child), static_cast<IRinging*>(&above));
    RingingBell& first = child.AddComponent<RingingBell>();
    RingingBell& second = child.AddComponent<RingingBell>();
    EXPECT_EQ(GameObjectExtensions::GetComponentAs<IRinging>(child), static_cast<IRinging*>(&first));
    // No Step follows, yet the destroyed component must already be missing from the list.
    engine::Destroy(first);
    EXPECT_EQ(GameObjectExtensions::GetComponentsAs<IRinging>(child),
              std::vector<IRinging*>{static_cast<IRinging*>(&second)});
}

TEST_F(GameObjects, ForEachChildGoesByIndexAndMayRemoveTheChildItVisits) {
    for (const char* name : {"A", "B", "C"})
        Child(Root(), name);
    std::vector<std::string> visited;
    GameObjectExtensions::ForEachChildDo(Root(), [&visited](SceneObject& child) {
        visited.push_back(child.Name());
        if (child.Name() == "A") engine::DestroyImmediate(child);
    });
    // A goes at index 0, B moves into that place, and index 1 is then C. B stays a child but is
    // not visited.
    EXPECT_EQ(Root().Children().size(), 2u);
    // The walk goes by index and counts again at each step: the child after a removed one takes its index.
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "C"}));
}

TEST_F(GameObjects, MessagesReachTheNamedChild) {
    MessageBell& bell = Child(Child(Root(), "Tower"), "Top").AddComponent<MessageBell>();
    EXPECT_TRUE(GameObjectExtensions::SendMessageToChild(Root(), "Tower/Top", "Ring"));
    EXPECT_EQ(bell.rings, 1);
    EXPECT_FALSE(GameObjectExtensions::SendMessageToChild(Root(), "Nowhere", "Ring"));
    // Tower exists but has no component that answers Ring. The result only tells whether the child
    // was found, so it is still true and the missing receiver is logged as an error.
    ExpectError("SendMessage Ring has no receiver!");
    EXPECT_TRUE(GameObjectExtensions::SendMessageToChild(Root(), "Tower", "Ring"));
}

TEST_F(GameObjects, SiblingsAndReplacementsLandWhereTheObjectWas) {
    SceneObject& model = SceneObject::Create("Model");
    // A scale unlike the default shows further down that a replacement keeps the model's own
    // scale.
    model.GetTransform().SetLocalScale({3, 3, 3});
    Root().GetTransform().SetPosition({10, 0, 0});
    SceneObject& rootSibling = GameObjectExtensions::InstantiateSibling(Root(), model);
    // Root has no parent, so its sibling has none either and takes only its position.
    EXPECT_EQ(rootSibling.Parent(), nullptr);
    EXPECT_EQ(rootSibling.GetTransform().Position(), Vector3(10, 0, 0));

    SceneObject& child = Child(Root(), "Child");
    child.GetTransform().SetLocalPosition({0, 1, 0});
    // The child's local (0, 1, 0) under Root at (10, 0, 0) gives the world position (10, 1, 0).
    SceneObject& sibling = GameObjectExtensions::InstantiateSibling(child, model, "Sibling");
    EXPECT_EQ(sibling.Parent(), &Root());
    EXPECT_EQ(sibling.Name(), "Sibling");
    EXPECT_EQ(sibling.GetTransform().Position(), Vector3(10, 1, 0));

    child.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    // The replacement takes local position and rotation from the child and scale from the model.
    // With no name passed, it does not inherit the child's.
    SceneObject& replacement = GameObjectExtensions::InstantiateReplace(child, model);
    EXPECT_EQ(replacement.GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(replacement.GetTransform().LocalRotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(replacement.GetTransform().LocalScale(), Vector3(3, 3, 3));
    EXPECT_NE(replacement.Name(), "Child");
    // A Ref turns false once its object is destroyed, so it shows that the replaced child lives on
    // until Step.
    engine::Ref<SceneObject> replaced(child);
    EXPECT_TRUE(replaced);
    Step();
    EXPECT_FALSE(replaced);
}

TEST_F(GameObjects, DestroyingSelfDetachesAtOnceAndMovingChildrenKeepsTheirOrder) {
    SceneObject& doomed = Child(Root(), "Doomed");
    GameObjectExtensions::DestroySelf(doomed);
    // Checked before any Step: the object must leave its parent's list at once, or it would be
    // moved along with the children added next.
    EXPECT_EQ(Root().Children().size(), 0u);
    for (const char* name : {"1", "2", "3"})
        Child(Root(), name);
    SceneObject& to = SceneObject::Create("To");
    GameObjectExtensions::MoveChildTo(Root(), to);
    EXPECT_EQ(Root().Children().size(), 0u);
    EXPECT_EQ(Names(GameObjectExtensions::GetChilds(to)), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_DOUBLE_EQ(GameObjectExtensions::DistanceTo(to, Vector3(3, 4, 0)), 5.0);
    Step();
}

TEST_F(GameObjects, CopiesArePlacedFromTheObjectOrUnderTheOther) {
    namespace G = GameObjectExtensions;
    Root().GetTransform().SetPosition({10, 0, 0});
    SceneObject& model = SceneObject::Create("Model");
    // A position far from everything else would show up in the results if the template's own place
    // leaked into a copy.
    model.GetTransform().SetPosition({-50, -50, -50});

    // The offset is measured from Root, giving (10, 2, 0), but the copy is not parented to it.
    SceneObject& beside = G::InstantiateAtLocalPosition(Root(), model, Vector3(0, 2, 0), "Beside");
    EXPECT_EQ(beside.GetTransform().Parent(), nullptr);
    EXPECT_EQ(beside.GetTransform().Position(), Vector3(10, 2, 0));
    EXPECT_EQ(beside.Name(), "Beside");
    EXPECT_EQ(G::InstantiateAtLocalPosition(Root(), model).GetTransform().Position(), Vector3(10, 0, 0));

    SceneObject& under = G::InstantiateUnder(model, Root(), Vector3(1, 0, 0));
    EXPECT_EQ(under.GetTransform().Parent(), &Root().GetTransform())
        << "the object is the template, the other the parent";
    // The offset is local unless stated otherwise, so 1 under Root at 10 is 11 in the world. With
    // PositionSpace::World the same vector is the final position.
    EXPECT_EQ(under.GetTransform().Position(), Vector3(11, 0, 0));
    EXPECT_EQ(G::InstantiateUnder(model, Root(), Vector3(1, 0, 0), PositionSpace::World).GetTransform().Position(),
              Vector3(1, 0, 0));
    EXPECT_EQ(G::InstantiateUnder(model, Root(), "Named").GetTransform().LocalPosition(), Vector3::Zero());
    // Only the three InstantiateUnder copies are children; the two placed by
    // InstantiateAtLocalPosition stay outside.
    EXPECT_EQ(Root().GetTransform().ChildCount(), 3);
}

} // namespace
} // namespace octolane
