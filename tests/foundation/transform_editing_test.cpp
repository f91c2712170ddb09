/*
 * Builds small object trees under a fresh root and checks the helpers that destroy, activate,
 * copy, place and measure transforms. Many tests move, turn or scale the parent first, because
 * world and local values are equal under an untouched parent and a mix-up would not show. Steps
 * within a test build on each other: later checks rely on positions, scales and active flags that
 * earlier calls left behind. Effects delayed to the end of a frame are checked after Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/scene/game_object_extensions.h"
#include "foundation/scene/transform_bounds.h"
#include "foundation/scene/transform_editing.h"
#include "foundation/scene/transform_placement.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

/// A panel of which one is shown at a time.
class ShownPanel : public engine::Component {};
REFLECT(ShownPanel, engine::Component) {}
class PanelBadge : public engine::Component {};
REFLECT(PanelBadge, engine::Component) {}

class TransformEditing : public engine::testing::EngineTest {
protected:
    // The base set-up comes first, before an object is created. Each test gets its own root,
    // without a parent and at the default placement.
    void SetUp() override {
        EngineTest::SetUp();
        rootObject = &SceneObject::Create("Root").GetTransform();
    }
    Transform& Root() { return *rootObject; }

    Transform& Child(Transform& parent, const char* name) { return SceneObject::Create(name, &parent).GetTransform(); }

    // Points into the object made by SetUp and does not own it.
    Transform* rootObject = nullptr;
};

TEST_F(TransformEditing, DestroysChildrenAtOnceByDefaultOrAtTheFramesEnd) {
    Child(Root(), "A");
    Child(Root(), "B");
    TransformExtensions::DestroyAllChilds(Root(), true, false);
    // With the last argument false, both children are still counted until Step ends the frame.
    // Code that reads the child count straight after such a call still sees the old number.
    EXPECT_EQ(Root().ChildCount(), 2);
    Step();
    EXPECT_EQ(Root().ChildCount(), 0);
    Child(Root(), "A");
    Child(Root(), "B");
    // The predicate picks what is destroyed, so B stays and is left for the default call below,
    // which removes it without a Step.
    TransformExtensions::DestroyAllChildsImmediate(Root(), true, [](Transform& t) { return t.Object().Name() == "A"; });
    EXPECT_EQ(Root().ChildCount(), 1);
    TransformExtensions::DestroyAllChilds(Root());
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(TransformEditing, DestroysChildrenByNameAndByPath) {
    Child(Root(), "Twin");
    Child(Root(), "Twin");
    Child(Child(Root(), "Outer"), "Inner");
    EXPECT_FALSE(TransformExtensions::DestroyChilds(Root(), "Nobody"));
    // One call takes every child of that name, here both twins. With Inner destroyed by its path
    // as well, Outer is the single child left after the frame.
    EXPECT_TRUE(TransformExtensions::DestroyChilds(Root(), "Twin"));
    EXPECT_TRUE(TransformExtensions::DestroyChild(Root(), "Outer/Inner"));
    Step();
    EXPECT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(Root().GetChild(0).ChildCount(), 0);
}

TEST_F(TransformEditing, ActivationByPathFindsInactiveObjectsAndIgnoresMissingOnes) {
    Transform& graphic = Child(Root(), "Graphic");
    Transform& active = Child(graphic, "Active");
    active.Object().SetActive(false);
    // The child is inactive at this point, so the lookup has to see inactive objects, or nothing
    // could be switched on again by path. Names are joined by a dot here, whereas DestroyChild
    // above is given a slash.
    TransformExtensions::SetActive(Root(), "Graphic.Active", true);
    EXPECT_TRUE(active.Object().ActiveSelf());
    // A path that leads nowhere is passed over without an exception or a change to the objects on
    // the way.
    TransformExtensions::SetActive(Root(), "Graphic.Missing", false);
    TransformExtensions::InactiveAllChilds(Root());
    EXPECT_FALSE(graphic.Object().ActiveSelf());
    TransformExtensions::Activate(Root(), "Graphic");
    EXPECT_TRUE(graphic.Object().ActiveSelf());
    TransformExtensions::SetInactive(graphic);
    EXPECT_FALSE(graphic.Object().ActiveSelf());
}

TEST_F(TransformEditing, SiblingsGoDarkButTheChosenObjectStaysOn) {
    ShownPanel& chosen = Child(Root(), "Chosen").Object().AddComponent<ShownPanel>();
    chosen.Object().AddComponent<PanelBadge>();
    ShownPanel& other = Child(Root(), "Other").Object().AddComponent<ShownPanel>();
    Transform& plain = Child(Root(), "Plain");
    chosen.Object().SetActive(false);
    // Given a component, the call switches off siblings that carry the same component type. Other
    // has a ShownPanel and goes dark; Plain has none and stays on. The chosen object starts
    // inactive, so the call must also turn it on.
    TransformExtensions::SetActiveAndDisableSiblings(chosen);
    EXPECT_TRUE(chosen.Object().ActiveSelf());
    EXPECT_FALSE(other.Object().ActiveSelf());
    EXPECT_TRUE(plain.Object().ActiveSelf());

    // A second component on the chosen object does not switch it off again.
    PanelBadge& badge = *chosen.Object().GetComponent<PanelBadge>();
    TransformExtensions::SetActiveAndDisableOther<PanelBadge>(badge, std::vector<PanelBadge*>{&badge, &badge});
    std::vector<ShownPanel*> both{&chosen, &other};
    // Other was switched off above and is turned on again, so that the next call has something to
    // change.
    other.Object().SetActive(true);
    TransformExtensions::SetActiveAndDisableOther(chosen, both);
    EXPECT_TRUE(chosen.Object().ActiveSelf());
    EXPECT_FALSE(other.Object().ActiveSelf());

    // Given a transform instead of a component, the call switches off siblings whatever they
    // carry, so Plain goes dark this time.
    TransformExtensions::SetActiveAndDisableSiblings(chosen.GetTransform());
    EXPECT_FALSE(plain.Object().ActiveSelf());
    // The root has no parent whose children could be switched off, and it must simply stay active.
    TransformExtensions::SetActiveAndDisableSiblings(Root());
    EXPECT_TRUE(Root().Object().ActiveSelf());
}

TEST_F(TransformEditing, InPlaceCopiesTakeTheIndexPlacementAndNameOfTheObjectCopied) {
    Child(Root(), "First");
    Transform& second = Child(Root(), "Second");
    Child(Root(), "Third");
    // The scaled parent makes local and world values differ: Second has a local scale of (3, 1, 1)
    // but a world scale of (6, 2, 2). A copy that took the wrong space would fail the comparisons
    // below.
    Root().SetLocalScale({2, 2, 2});
    second.SetPosition({1, 2, 3});
    second.SetRotation(Quaternion::Euler(0, 45, 0));
    second.SetLocalScale({3, 1, 1});
    SceneObject& template_ = SceneObject::Create("Template");
    SceneObject& copy = TransformExtensions::InstantiateInplace(second, template_);
    // The copy takes over index 1 and pushes Second to 2. Clone does the same further down: the
    // clone gets index 2 and Second moves on again.
    EXPECT_EQ(copy.GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(second.SiblingIndex(), 2);
    EXPECT_EQ(copy.Name(), "Second");
    EXPECT_EQ(copy.GetTransform().Position(), second.Position());
    EXPECT_EQ(copy.GetTransform().Rotation(), second.Rotation());
    EXPECT_EQ(copy.GetTransform().LossyScale(), second.LossyScale());
    EXPECT_EQ(GameObjectExtensions::Clone(second.Object()).GetTransform().SiblingIndex(), 2);

    template_.GetTransform().SetPosition({5, 0, 0});
    SceneObject& placed = TransformExtensions::InstantiatePrefab(second, template_);
    EXPECT_EQ(placed.GetTransform().Parent(), &second);
    EXPECT_EQ(placed.GetTransform().LocalPosition(), Vector3(5, 0, 0)) << "the template's placement, taken as local";
}

TEST_F(TransformEditing, StatesRestoreLocalPlacementOrPutAChildAtAWorldPosition) {
    Transform& child = Child(Root(), "Child");
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({0, 30, 0});
    child.SetLocalScale({2, 2, 2});
    TransformState saved = TransformExtensions::ToState(child);
    // Position, rotation and scale are all changed, so that each has to come back from the saved
    // state.
    child.SetLocalPosition({9, 9, 9});
    child.SetLocalEulerAngles({10, 0, 0});
    child.SetLocalScale({1, 1, 1});
    TransformExtensions::CopyFromState(child, saved);
    EXPECT_EQ(child.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child.LocalRotation(), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(2, 2, 2));

    // A default state is not the identity: its scale is zero, and copying it collapses the child
    // to nothing. Fill in the scale when building a state by hand.
    TransformExtensions::CopyFromState(child, TransformState{});
    EXPECT_EQ(child.LocalScale(), Vector3::Zero());
    Root().SetPosition({5, 0, 0});
    // The position is a world one and the root is at (5, 0, 0), so the child's local position has
    // to become (-4, 1, 1).
    TransformExtensions::CopyFromState(child, {TransformStateSpace::Global, {1, 1, 1}, {}, {1, 1, 1}});
    EXPECT_EQ(child.Position(), Vector3(1, 1, 1));
}

TEST_F(TransformEditing, MovesScalesAndUnscaledPoints) {
    Transform& t = Child(Root(), "Mover");
    TransformExtensions::MoveTowards(t, {3, 0, 0}, 1);
    EXPECT_EQ(t.Position(), Vector3(1, 0, 0));
    // The step of 5 is longer than the 2 units left, so the move ends on the target instead of
    // running on to 6.
    TransformExtensions::MoveTowards(t, {3, 0, 0}, 5);
    EXPECT_EQ(t.Position(), Vector3(3, 0, 0));
    EXPECT_EQ(TransformExtensions::DeltaTo(t, {4, 0, 0}, engine::Space::Self), Vector3(1, 0, 0));
    // OffsetFrom is the transform's position minus the given point, (3, 0, 0) - (1, 1, 0).
    // OffsetTo is the same vector with its sign turned.
    EXPECT_EQ(TransformExtensions::OffsetFrom(t, {1, 1, 0}), Vector3(2, -1, 0));
    EXPECT_EQ(TransformExtensions::OffsetTo(t, {1, 1, 0}), Vector3(-2, 1, 0));

    Root().SetLocalScale({4, 4, 4});
    // The parent's scale is divided out: 2 / 4 = 0.5.
    TransformExtensions::SetGlobalScale(t, {2, 2, 2});
    EXPECT_EQ(t.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    Transform& turned = SceneObject::Create("Turned").GetTransform();
    turned.SetPosition({5, 0, 0});
    turned.SetRotation(Quaternion::Euler(0, 90, 0));
    turned.SetLocalScale({3, 3, 3});
    // The quarter turn about y carries (0, 0, 1) to (1, 0, 0), and adding the position gives 6.
    // With the scale of 3 applied it would be 8.
    EXPECT_EQ(TransformExtensions::TransformPointUnscaled(turned, {0, 0, 1}), Vector3(6, 0, 0));
    EXPECT_EQ(TransformExtensions::InverseTransformPointUnscaled(turned, {6, 0, 0}), Vector3(0, 0, 1));
    EXPECT_THROW(TransformExtensions::LookTowards(turned, t, 1), std::logic_error);
}

// The parent is moved, turned and scaled, so that a setter that wrote the other space would show.
TEST_F(TransformEditing, AxisSettersChangeOneComponentOfTheirOwnSpace) {
    using Setter = void (*)(Transform&, float);
    using Reader = Vector3 (*)(const Transform&);
    Reader world = [](const Transform& t) { return t.Position(); };
    Reader local = [](const Transform& t) { return t.LocalPosition(); };
    Reader worldEuler = [](const Transform& t) { return t.EulerAngles(); };
    Reader localEuler = [](const Transform& t) { return t.LocalEulerAngles(); };
    Reader localScale = [](const Transform& t) { return t.LocalScale(); };
    // Pairs a setter with the reader of the same space and the index of the component it writes, 0
    // to 2 for x to z.
    struct Case {
        const char* name;
        Setter set;
        Reader read;
        int axis;
    } cases[] = {
        {"SetPosX", TransformExtensions::SetPosX, world, 0},
        {"SetPosY", TransformExtensions::SetPosY, world, 1},
        {"SetPosZ", TransformExtensions::SetPosZ, world, 2},
        {"SetLocalX", TransformExtensions::SetLocalX, local, 0},
        {"SetLocalY", TransformExtensions::SetLocalY, local, 1},
        {"SetLocalZ", TransformExtensions::SetLocalZ, local, 2},
        {"SetEulerX", TransformExtensions::SetEulerX, worldEuler, 0},
        {"SetEulerY", TransformExtensions::SetEulerY, worldEuler, 1},
        {"SetEulerZ", TransformExtensions::SetEulerZ, worldEuler, 2},
        {"SetLocalEulerX", TransformExtensions::SetLocalEulerX, localEuler, 0},
        {"SetLocalEulerY", TransformExtensions::SetLocalEulerY, localEuler, 1},
        {"SetLocalEulerZ", TransformExtensions::SetLocalEulerZ, localEuler, 2},
        {"SetLocalScaleX", TransformExtensions::SetLocalScaleX, localScale, 0},
        {"SetLocalScaleY", TransformExtensions::SetLocalScaleY, localScale, 1},
        {"SetLocalScaleZ", TransformExtensions::SetLocalScaleZ, localScale, 2},
    };
    Root().SetPosition({10, 20, 30});
    Root().SetRotation(Quaternion::Euler(0, 40, 0));
    Root().SetLocalScale({2, 2, 2});
    // Differs from all the local values set below, so a setter that does nothing is noticed.
    constexpr float Written = 7;
    for (const Case& c : cases) {
        // A new child for each case keeps one setter's effect out of the next one's starting
        // values.
        Transform& t = Child(Root(), c.name);
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({10, 20, 30});
        t.SetLocalScale({3, 4, 5});
        // Read before the write, and changed in one component, so the other two are checked for
        // staying put. For SetPosX the world y begins at 20 + 2 * 2 = 24 and must still be 24
        // afterwards.
        Vector3 expected = c.read(t);
        expected[c.axis] = Written;
        c.set(t, Written);
        Vector3 read = c.read(t);
        // World values are worked out through a turned and scaled parent, so they are compared
        // with a tolerance.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(read[axis], expected[axis], 1e-3) << c.name << " axis " << axis;
    }
}

TEST_F(TransformEditing, PlanarMovesScaleByAndLookAtRotation) {
    Root().SetPosition({0, 0, 5});
    Transform& t = Child(Root(), "Planar");
    t.SetLocalScale({1, 2, 3});
    // Writes x and y in world space and leaves z at the 5 that comes from the root.
    TransformExtensions::SetXY(t, 4, 6);
    EXPECT_EQ(t.Position(), Vector3(4, 6, 5));
    TransformExtensions::ScaleBy(t, 2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 4, 6));

    Transform& target = Child(Root(), "Target");
    target.SetPosition({14, 6, 5});
    // The target lies 10 units along x at the same height and depth, so the rotation must turn the
    // forward axis (0, 0, 1) into (1, 0, 0).
    EXPECT_EQ(TransformExtensions::GetLookAtRotation(t, target) * Vector3(0, 0, 1), Vector3(1, 0, 0));

    // Runs a frame so that there is a frame time to move by: 60 * 1/60 = 1 unit, from x = 4 to 5.
    Step();
    TransformExtensions::MoveTowardsOvertimeUsingSpeed(t, target.Position(), 60);
    EXPECT_NEAR(t.Position().x, 5, 1e-4) << "one frame of 1/60 s at 60 units a second";
}

TEST_F(TransformEditing, HierarchyCopiesStopWhereTheChildCountsDiffer) {
    Transform& source = SceneObject::Create("Source").GetTransform();
    Child(source, "S1").SetLocalPosition({1, 0, 0});
    Child(source, "S2");
    source.SetPosition({7, 0, 0});
    Transform& target = SceneObject::Create("Target").GetTransform();
    Transform& kept = Child(target, "T1");
    Child(target, "T2");
    Child(target, "T3");
    ExpectError("Copy transform hierarchy error : source and target transforms have different child count");
    // Source has two children and Target three. The top transform is still copied before the
    // mismatch stops the descent, so an error does not mean that the target is unchanged.
    TransformExtensions::CopyTransformHierarchyFrom(target, source);
    EXPECT_EQ(target.Position(), Vector3(7, 0, 0));
    EXPECT_EQ(kept.LocalPosition(), Vector3::Zero());
    // Detaching the third child makes the counts equal. Children are then paired by their order,
    // not by name: S1's position goes to T1.
    target.GetChild(2).SetParent(nullptr);
    TransformExtensions::CopyTransformHierarchyFrom(target, source);
    EXPECT_EQ(kept.LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TransformEditing, BoxesThroughTransformsAndOfChildPositions) {
    Transform& t = Child(Root(), "Box");
    t.SetPosition({1, 2, 3});
    t.SetRotation(Quaternion::Euler(0, 45, 0));
    t.SetLocalScale({2, 2, 2});
    engine::Bounds world = TransformExtensions::TransformLocalBounds(t, {{}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(world.center, Vector3(1, 2, 3));
    // The unit box is doubled to 2 and turned by 45 degrees about y, so its width becomes the
    // diagonal, 2 * 1.414 = 2.828. The height is not affected by the turn.
    EXPECT_NEAR(world.Size().x, 2.828f, 1e-3f);
    EXPECT_NEAR(world.Size().y, 2, 1e-5f);
    EXPECT_EQ(TransformExtensions::AxisAlignWorldBounds(t, world).center, world.center);

    Child(t, "A");
    Child(t, "B").SetLocalPosition({2, 4, 0});
    engine::Bounds local = TransformExtensions::ComputeBoundsFromChildLocalPositions(t);
    // The children are at (0, 0, 0) and (2, 4, 0). Their positions alone count, so the box is flat
    // in z.
    EXPECT_EQ(local.center, Vector3(1, 2, 0));
    EXPECT_EQ(local.Size(), Vector3(2, 4, 0));
    std::vector<Vector3> positions = TransformExtensions::GetChildsLocalPositions(t);
    t.GetChild(1).SetLocalPosition({});
    TransformExtensions::SetChildsLocalPositions(t, positions);
    EXPECT_EQ(t.GetChild(1).LocalPosition(), Vector3(2, 4, 0));
    // There are two children, so a list of one position is too short and must throw.
    EXPECT_THROW(TransformExtensions::SetChildsLocalPositions(t, {Vector3()}), std::out_of_range);

    // The same in world space: the parent is turned and doubled, so a local result would differ.
    engine::Bounds spanned = TransformExtensions::ComputeBoundsFromChildPositions(t);
    EXPECT_EQ(spanned.center, t.TransformPoint({1, 2, 0}));
    // The local height of 4 is doubled by the scale, and a turn about y leaves it at 8.
    EXPECT_NEAR(spanned.Size().y, 8, 1e-4);
    std::vector<Vector3> worldPositions = TransformExtensions::GetChildsPositions(t);
    EXPECT_EQ(worldPositions.at(1), t.TransformPoint({2, 4, 0}));
    // Moves the child to the world origin, so that the restored position cannot be a leftover.
    t.GetChild(1).SetPosition({});
    TransformExtensions::SetChildsPositions(t, worldPositions);
    EXPECT_EQ(t.GetChild(1).LocalPosition(), Vector3(2, 4, 0));

    Transform& flat = Child(Root(), "Flat");
    flat.SetLocalScale({2, 4, 1});
    flat.SetPosition({10, 0, 0});
    // A size keeps its direction and takes the length of its vector through the transform: (2, 1) long, or (4, 8).
    const float shrunk = std::sqrt(5.0f / 2), grown = std::sqrt(80.0f / 2);
    // (4, 4) through the inverse scale gives (2, 1), of length 2.236. Spread over the direction
    // (1, 1), that is about 1.58 on each side. TransformRect works the other way: (2, 2) gives (4,
    // 8), of length 8.94, or about 6.32 on each side.
    EXPECT_EQ(TransformExtensions::InverseTransformSize(flat, {4, 4}), engine::Vector2(shrunk, shrunk));
    engine::Rect placed = TransformExtensions::TransformRect(flat, engine::Rect(-1, -1, 2, 2));
    EXPECT_EQ(placed.Center(), engine::Vector2(10, 0));
    EXPECT_EQ(placed.Size(), engine::Vector2(grown, grown));
}

TEST_F(TransformEditing, PivotsMoveWithoutTheirChildrenAndSelectionsKeepTheirTops) {
    Transform& a = Child(Root(), "A");
    Transform& b = Child(a, "B");
    b.SetPosition({1, 1, 1});
    // A moves and B keeps its world position, so B's local position has to change from (1, 1, 1)
    // to (1, -4, 1).
    TransformUtility::SetPivotPosition(a, {0, 5, 0});
    EXPECT_EQ(a.Position(), Vector3(0, 5, 0));
    EXPECT_EQ(b.Position(), Vector3(1, 1, 1));
    Transform& c = SceneObject::Create("C").GetTransform();
    // B is dropped because its parent A is in the list as well; moving both would otherwise shift
    // B twice.
    EXPECT_EQ(TransformUtility::DedupChildren({&a, &b, &c}), (std::vector<Transform*>{&a, &c}));
    EXPECT_EQ(TransformUtility::GetMedianPosition({&a, &c}), Vector3(0, 2.5f, 0));

    Root().SetPosition({0, 0, 10});
    Root().SetLocalScale({2, 2, 2});
    // Taken after the root was moved and scaled, since that carries B along.
    const Vector3 bBefore = b.Position();
    TransformUtility::SetPivotLocalPosition(a, {1, 0, 0});
    // The local x of 1 is doubled by the root's scale, and the root's z of 10 is added.
    EXPECT_EQ(a.Position(), Vector3(2, 0, 10)) << "the local position is the parent's";
    EXPECT_EQ(b.Position(), bBefore);
    TransformUtility::SetPivotLocalPosition(c, {1, 0, 0});
    EXPECT_EQ(c.Position(), Vector3(1, 0, 0)) << "without a parent, a world position";
}

} // namespace
} // namespace octolane
