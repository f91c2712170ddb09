/*
 * Builds object trees and checks how they are searched by path, name, component type and
 * predicate, and how ancestry is reported. SearchMarker tells the component searches which
 * children to find. The searches differ in how they treat inactive objects: some pass over the
 * object but look below it, others leave out the whole subtree. Results are compared as pointers
 * or as ordered name lists, so the order of the walk is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_search.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Transform;

/// A mark that some children carry.
class SearchMarker : public engine::Component {
public:
    // Lets a predicate tell one marker from another of the same type.
    int value = 0;
};
REFLECT(SearchMarker, engine::Component) { FIELDS(value); }

class TransformSearch : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rootObject = &SceneObject::Create("Root").GetTransform();
    }
    Transform& Root() { return *rootObject; }

    // The active flag is the object's own; a child made under an inactive parent is still active
    // in itself.
    Transform& Child(Transform& parent, const char* name, bool active = true) {
        SceneObject& object = SceneObject::Create(name, &parent);
        object.SetActive(active);
        return object.GetTransform();
    }
    std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
        std::vector<std::string> names;
        names.reserve(transforms.size());
        for (Transform* t : transforms)
            names.push_back(t->Object().Name());
        return names;
    }

    Transform* rootObject = nullptr;
};

TEST_F(TransformSearch, PathsMatchWholeNamesBacktrackAndReportTheirBestMatch) {
    Transform& pivot = Child(Root(), "Z Pivot");
    Transform& avatar = Child(pivot, "Avatar");
    Transform& sync = Child(Root(), "Z Pivot (player sync)");
    Transform& syncPivot = Child(sync, "Z Pivot", false);
    Transform& balloon = Child(Root(), "Balloon");
    Transform& balloonGraphic = Child(Child(balloon, "Scale Pivot"), "Graphic");
    Transform& level1 = Child(Root(), "Level1");
    Transform& level10 = Child(Root(), "Level10");
    Transform& graphic = Child(Root(), "Graphic");
    Transform& version = Child(graphic, "v1"); // entered for "v1.2", which it does not hold: the search backtracks
    Transform& dotted = Child(graphic, "v1.2");
    Transform& b = Child(Child(Root(), "A"), "B");

    // One search: the path, the transform it must return, and the one it must report as the
    // closest match.
    struct Row {
        const char* path;
        Transform* found;
        Transform* best;
    };
    // Whole names have to match, so "(player sync)" finds nothing below the root. A dot may
    // separate names or belong to one: "Graphic.v1.2" first enters v1, finds no child "2" and goes
    // back to try "v1.2". For a failed path the best match is the last transform reached, such as
    // B for "A.B.C", or the root if no name matched. A separator at the end is ignored, and an
    // empty path gives the root.
    const Row rows[] = {
        {"Z Pivot.Avatar", &avatar, &avatar},
        {"Z Pivot (player sync)", &sync, &sync},
        {"Z Pivot (player sync).Z Pivot", &syncPivot, &syncPivot}, // inactive, and found all the same
        {"(player sync).Z Pivot", nullptr, &Root()},
        {"Balloon.Scale Pivot.Graphic", &balloonGraphic, &balloonGraphic},
        {"Level10", &level10, &level10},
        {"Level1", &level1, &level1},
        {"Graphic.", &graphic, &graphic},
        {"Graphic.v1.2", &dotted, &dotted},
        {"Graphic.v1.3", nullptr, &version},
        {"", &Root(), &Root()},
        {"A.B.C", nullptr, &b},
    };
    for (const Row& row : rows) {
        // Reset for each row, so that a result left over from the row before cannot pass.
        Transform* best = nullptr;
        EXPECT_EQ(TransformExtensions::FindByPath(Root(), row.path, best, false), row.found) << row.path;
        EXPECT_EQ(best, row.best) << row.path;
    }
}

TEST_F(TransformSearch, FindSkipsInactiveCandidatesButSearchesBelowThem) {
    Transform& hidden = Child(Root(), "Target", false);
    Transform& below = Child(hidden, "Target");
    // With inactive objects excluded, the outer Target is passed over but its children are still
    // tried. The inner one counts as active by its own flag, although its parent is off.
    EXPECT_EQ(TransformExtensions::Find(Root(), "Target", false, true), &below);
    // By default inactive objects count too, so the outer Target is found first.
    EXPECT_EQ(TransformExtensions::Find(Root(), "Target"), &hidden);
    EXPECT_EQ(TransformExtensions::Find(Root(), "Nothing", true, true), nullptr);
}

TEST_F(TransformSearch, NamedComponentSearchWarnsAboutANamedChildWithoutTheComponent) {
    Child(Root(), "Slot");
    Transform& second = Child(Root(), "Slot");
    SearchMarker& marker = second.Object().AddComponent<SearchMarker>();
    // The first Slot has no marker. The search warns about it and goes on to the next child of
    // that name instead of giving up.
    EXPECT_EQ(TransformExtensions::Find<SearchMarker>(Root(), "Slot"), &marker);
    EXPECT_TRUE(log.Contains("Child Slot found, but no component with given type"));
    marker.value = 3;
    EXPECT_EQ(TransformExtensions::Find<SearchMarker>(Root(), [](SearchMarker& m) { return m.value == 3; }), &marker);
}

TEST_F(TransformSearch, ComponentListsSkipInactiveSubtreesAndWalksPrune) {
    Transform& off = Child(Root(), "Off", false);
    Child(off, "OffChild").Object().AddComponent<SearchMarker>();
    Transform& on = Child(Root(), "On");
    SearchMarker& onMarker = on.Object().AddComponent<SearchMarker>();
    SearchMarker& deep = Child(on, "Deep").Object().AddComponent<SearchMarker>();
    // Unlike the search by name, this one leaves out the whole subtree of an inactive object:
    // OffChild is active itself, but Off above it is not.
    EXPECT_EQ(TransformExtensions::GetChilds<SearchMarker>(Root(), false, true),
              (std::vector<SearchMarker*>{&onMarker, &deep}));
    // The three are the marker below Off and the two at and below On.
    EXPECT_EQ(TransformExtensions::GetChilds<SearchMarker>(Root(), true, true).size(), 3u);
    // The starting object's own component is counted along with the one on Deep.
    EXPECT_EQ(TransformExtensions::GetAllComponentsInChildren<SearchMarker>(on).size(), 2u);

    std::vector<std::string> visited;
    TransformExtensions::TraverseChilds(Root(), [&](TraverseChildsParameters& p) {
        visited.push_back(p.transform->Object().Name());
        // The callback has already been given Off by now; clearing the flag keeps the walk from
        // going below it, so OffChild is not visited.
        if (p.transform == &off) p.recurseInto = false;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"Off", "On", "Deep"}));
    // Parents come before their children, inactive objects are included, and the root itself is
    // left out.
    EXPECT_EQ(Names(TransformExtensions::GetAllChilds(Root())),
              (std::vector<std::string>{"Off", "OffChild", "On", "Deep"}));
}

TEST_F(TransformSearch, ComponentsOnSelfAndInactiveDescendantsAndOnTheFirstLevelAlone) {
    Transform& off = Child(Root(), "Off", false);
    SearchMarker& deep = Child(off, "Deep").Object().AddComponent<SearchMarker>();
    EXPECT_EQ(TransformExtensions::FindChildByComponent<SearchMarker>(Root()), &deep) << "inactive included";
    SearchMarker& own = Root().Object().AddComponent<SearchMarker>();
    // The marker on the root now wins over the deeper one that the same call returned before.
    EXPECT_EQ(TransformExtensions::FindChildByComponent<SearchMarker>(Root()), &own) << "self first";

    SearchMarker& near = Child(Root(), "Near").Object().AddComponent<SearchMarker>();
    EXPECT_EQ(TransformExtensions::GetFirstLevelChilds<SearchMarker>(Root()), std::vector<SearchMarker*>{&near})
        << "the inactive child is skipped, and its subtree with it";
    std::vector<SceneObject*> marked =
        TransformExtensions::FindChildsGameObjectsByComponent<SearchMarker>(Root(), true, true);
    std::vector<std::string> names;
    names.reserve(marked.size());
    for (SceneObject* object : marked)
        names.push_back(object->Name());
    // Here the starting object is part of the result, in the order of the walk. Off carries no
    // marker and is missing, yet the search still goes through it to reach Deep.
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Deep", "Near"}));
}

TEST_F(TransformSearch, SiblingsAfterAChildAndTheErrorForAStranger) {
    SearchMarker& first = Child(Root(), "First").Object().AddComponent<SearchMarker>();
    SearchMarker& last = Child(Root(), "Last").Object().AddComponent<SearchMarker>();
    Child(Root(), "Plain");
    EXPECT_EQ(TransformExtensions::GetNextChildAfter<SearchMarker>(Root(), first.GetTransform()), &last);
    // Plain comes later in the order but has no marker. Last therefore counts as the last child of
    // this component type.
    EXPECT_TRUE(TransformExtensions::IsLastChild<SearchMarker>(Root(), last));
    EXPECT_EQ(TransformExtensions::GetLastChild<SearchMarker>(Root()), &last);
    Transform& stranger = SceneObject::Create("Stranger").GetTransform();
    ExpectError("The transform 'Stranger' is not a child of transform Root");
    // A transform from elsewhere logs the error and gives null. Null alone therefore does not tell
    // a caller that the child was the last one.
    EXPECT_EQ(TransformExtensions::GetNextChildAfter<SearchMarker>(Root(), stranger), nullptr);
}

TEST_F(TransformSearch, AncestryLevelsAndPaths) {
    Transform& b = Child(Root(), "B");
    Transform& c = Child(b, "C");
    EXPECT_EQ(TransformExtensions::GetHierarchyLevel(Root()), 0);
    EXPECT_EQ(TransformExtensions::GetHierarchyLevel(c), 2);
    // The full path begins with the topmost object's name. FindByPath expects names from below its
    // root, which is the form the relative path has.
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(c), "Root.B.C");
    EXPECT_EQ(TransformExtensions::GetHierarchyPathRelativeTo(c, &Root()), "B.C");
    EXPECT_EQ(TransformExtensions::GetHierarchyPathRelativeTo(c, &c), "");
    EXPECT_TRUE(TransformExtensions::IsParentOf(Root(), c));
    // A transform does not count as its own parent.
    EXPECT_FALSE(TransformExtensions::IsParentOf(c, c));
    EXPECT_EQ(TransformExtensions::GetRootParent(c), &Root());
    // An object without a parent gives null, not itself, so callers have to handle the top of a
    // tree separately.
    EXPECT_EQ(TransformExtensions::GetRootParent(Root()), nullptr);
}

} // namespace
} // namespace octolane
