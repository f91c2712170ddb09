/*
 * Tests what the renderer keeps from frame to frame: draw items, the order of casters, merged
 * still items and the region that shadows cover. The scene tests let a frame pass so that state is
 * kept, change one thing, step again and check by counts and pixels that the change arrived and
 * that nothing else was read again. The ShadowRegionFit tests need no scene and call the geometry
 * directly, mostly on a unit cube in place of a view frustum. Counts from FrameState and Graphics
 * tell of the latest frame, so they are read right after a step.
 */
#include <gtest/gtest.h>

#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/pipeline/shadow_region.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

class Collection : public RenderTest {
protected:
    // Remembers its result from one sort to the next within a test, which is what the sorting test
    // relies on.
    KeptOrder order{KeptOrder::List::Casters};

    /// Boxes in a row along x, each of a mesh of its own (they grow taller one by one), with the colour given.
    std::vector<MeshRenderer*> MakeRowOfMeshes(int count, Vector3 first, float step, Vector3 size, Color color) {
        std::vector<MeshRenderer*> row;
        row.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Mesh& mesh = Mesh::Create("Block");
            // Each box is 0.1 taller than the one before: a height of 1 gives 1, 1.1, 1.2 and 1.3.
            // Separate meshes keep the boxes from being drawn as instances of one.
            Primitives::Box(mesh, size + Vector3(0, static_cast<float>(i) * 0.1f, 0));
            MeshRenderer& box = MakeBox(first + Vector3(static_cast<float>(i) * step, 0, 0), color);
            box.GetComponent<MeshFilter>()->SetSharedMesh(&mesh);
            row.push_back(&box);
        }
        return row;
    }
};

TEST_F(Collection, AKeptItemFollowsItsRendererWhenItMovesOrChangesMaterialOrMesh) {
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    MeshRenderer& box = MakeBox(Vector3::Zero(), Color::Red(), {3, 3, 3});
    Step();
    Color32 first = PixelOf(camera, Vector3::Zero());
    // The margin of 30 allows for lighting, which keeps the pixel from being pure red.
    EXPECT_GT(first.r, first.b + 30);

    Material& blue = Material::Create("Standard");
    blue.SetColor(Color::Blue());
    box.SetSharedMaterial(&blue);
    Step();
    Color32 seen = PixelOf(camera, Vector3::Zero());
    EXPECT_GT(seen.b, seen.r + 30) << "drawn with the new material";

    box.GetTransform().SetPosition({200, 0, 0});
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 0) << "culled where it went, not where it was";
    EXPECT_EQ(Graphics::Stats().culledItems, 1);

    box.GetTransform().SetPosition(Vector3::Zero());
    // The box's transform is back at the origin, in view, while these vertices lie about 50 units
    // off. The item can be culled only if its bounds come from the new mesh.
    Mesh& flat = Mesh::Create("Flat");
    const Vector3 farAway[3] = {{50, 50, 0}, {51, 50, 0}, {50, 51, 0}};
    flat.SetVertices(farAway);
    flat.SetTriangles(std::vector<int>{0, 1, 2});
    box.GetComponent<MeshFilter>()->SetSharedMesh(&flat);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 0) << "the bounds are the new mesh's";
    // Refills the same mesh object without assigning it again, so the kept item has to notice the
    // change in the mesh itself. The three indices set before still fit.
    flat.SetVertices(std::vector<Vector3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 1) << "and follow it as it is refilled";
}

TEST_F(Collection, WhatStaysAsItIsIsNotReadAgainAndAChangeReachesItThroughParentsLayerAndFlags) {
    MakeCamera({0, 0, -20}, Vector3::Zero());
    std::vector<MeshRenderer*> boxes;
    boxes.reserve(6);
    for (int i = 0; i < 6; ++i)
        boxes.push_back(&MakeBox({i * 2.0f - 5, 0, 0}, Color::White()));
    SceneObject& parent = SceneObject::Create("Parent");
    boxes[0]->GetTransform().SetParent(&parent.GetTransform());
    // The first frame takes in the new boxes and the new parent; the second finds nothing left to
    // read.
    Step(2);
    const KeptItems& kept = FrameState::Get().keptItems;
    EXPECT_EQ(kept.Refreshed(), 0) << "nothing changed";
    EXPECT_EQ(Graphics::Stats().visibleItems, 6);

    // The box's own local position is untouched, so the change can reach its item only through the
    // parent.
    parent.GetTransform().SetPosition({300, 0, 0});
    Step();
    EXPECT_EQ(kept.Refreshed(), 1) << "a parent moved one box, and only that one";
    EXPECT_EQ(Graphics::Stats().visibleItems, 5) << "culled where its parent took it";

    constexpr int HiddenLayer = 5;
    boxes[1]->Object().SetLayer(HiddenLayer);
    // All bits set but the one of the hidden layer, so everything on the other layers is still
    // drawn.
    FrameState::Get().cameras[0]->SetCullingMask(~(1u << HiddenLayer));
    Step();
    // Of six boxes one has gone with its parent and one is in the hidden layer.
    EXPECT_EQ(Graphics::Stats().visibleItems, 4) << "in a layer that the camera leaves out";
    boxes[1]->Object().SetLayer(0);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 5);

    boxes[2]->SetEnabled(false);
    // The mesh is taken away while the renderer is out of the frame. Enabling it must read the
    // filter anew and not bring back the item from before.
    boxes[2]->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    boxes[2]->SetEnabled(true);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 4) << "enabled again without the mesh it had";
    boxes[2]->GetComponent<MeshFilter>()->SetSharedMesh(box);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 5);
    EXPECT_EQ(kept.Refreshed(), 1);
}

TEST_F(Collection, AMeshOrMaterialDestroyedAtOnceUnderAKeptItemDrawsNothingAndBreaksNothing) {
    MakeCamera({0, 0, -20}, Vector3::Zero());
    MeshRenderer& left = MakeBox({-3, 0, 0}, Color::White());
    MeshRenderer& right = MakeBox({3, 0, 0}, Color::White());
    // Gives the left box a mesh that nothing else uses, so destroying it cannot touch the right
    // one.
    Mesh& own = Mesh::Create("Own");
    Primitives::Box(own, Vector3::One());
    left.GetComponent<MeshFilter>()->SetSharedMesh(&own);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 2);

    // The mesh goes at once, between two frames, while the kept item still refers to it. The item
    // must have let go of it by the next step.
    DestroyImmediate(own);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 1) << "the box whose mesh went";

    // Announced before the step, which will log it for the renderer left without a material. The
    // missing mesh above is passed over without an error.
    ExpectError("no material");
    DestroyImmediate(*right.SharedMaterial());
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 0) << "the box whose material went";
}

TEST_F(Collection, AMaterialDestroyedUnderManyRenderersReachesThoseThatStillUseIt) {
    MakeCamera({0, 0, -20}, Vector3::Zero());
    Material& shared = Material::Create("Standard");
    std::vector<MeshRenderer*> boxes;
    boxes.reserve(4);
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(&MakeBox({i * 2.0f - 3, 0, 0}, Color::White()));
        boxes.back()->SetSharedMaterial(&shared);
    }
    Step();
    // Users leave from the middle of the material's list, from its ends, and come back.
    boxes[1]->SetSharedMaterial(&Material::Create("Standard"));
    boxes[3]->SetEnabled(false);
    Step();
    boxes[3]->SetEnabled(true);
    // Box 0 leaves the material by being destroyed, after box 1 took another material and box 3
    // left and joined again.
    DestroyImmediate(boxes[0]->Object());
    Step();
    // Boxes 1, 2 and 3 remain. Of these, 2 and 3 still use the shared material, which gives the
    // two refreshed items below.
    ASSERT_EQ(Graphics::Stats().visibleItems, 3);

    ExpectError("no material");
    DestroyImmediate(shared);
    Step();
    EXPECT_EQ(FrameState::Get().keptItems.Refreshed(), 2) << "the two boxes left on it, and only those";
    EXPECT_EQ(Graphics::Stats().visibleItems, 1) << "the box that took a material of its own";
}

TEST_F(Collection, RenderersLeaveTheFrameWhenDisabledDeactivatedOrDestroyed) {
    MakeCamera({0, 0, -20}, Vector3::Zero());
    std::vector<MeshRenderer*> boxes;
    boxes.reserve(5);
    for (int i = 0; i < 5; ++i)
        boxes.push_back(&MakeBox({i * 2.0f - 4, 0, 0}, Color::White()));
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 5);

    boxes[1]->SetEnabled(false);
    boxes[3]->Object().SetActive(false);
    // The pointer in the vector dangles from here on, so index 0 is not used again.
    DestroyImmediate(boxes[0]->Object());
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 2);
    const std::vector<Renderer*>& active = FrameState::Get().ActiveRenderers();
    ASSERT_EQ(active.size(), 2u);
    // A renderer knows its own place in the list. When others leave and the gaps close, the places
    // of those that moved must be updated, or a later removal would take out the wrong one.
    for (size_t slot = 0; slot < active.size(); ++slot)
        EXPECT_EQ(active[slot]->ActiveSlot(), static_cast<int>(slot));

    boxes[1]->SetEnabled(true);
    boxes[3]->Object().SetActive(true);
    Step();
    // Both come back; with the destroyed box gone, four of the five are left.
    EXPECT_EQ(Graphics::Stats().visibleItems, 4);
}

TEST_F(Collection, APropertyBlockForASlotBelowTheWholeRendererIsIgnored) {
    MakeCamera({0, 0, -10}, Vector3::Zero());
    MeshRenderer& box = MakeBox(Vector3::Zero(), Color::White());
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    // A negative slot like this must be turned away before it can serve as an index into a list of
    // blocks.
    box.SetPropertyBlock(block, -7);
    EXPECT_FALSE(box.HasPropertyBlock());
    MaterialPropertyBlock readBack;
    // Reading the same slot has to be just as harmless and leaves the block empty.
    box.GetPropertyBlock(readBack, -7);
    EXPECT_TRUE(readBack.IsEmpty());
    // Draws a frame to show that the ignored block left nothing behind that breaks drawing.
    Step();
}

TEST_F(Collection, ACasterOutOfViewShadowsWhatIsInViewAndOneBesideTheReceiversDrawsNothing) {
    Camera& camera = MakeCamera({0, 12, -1}, Vector3::Zero());
    MakeSun({60, 0, 0}); // down and toward +z
    MakeBox(Vector3::Zero(), Color::White(), {20, 0.1f, 20});
    Step();
    // The count with the ground alone, against which the shadow draws are measured.
    int drawsWithoutCasters = Graphics::Stats().drawCalls;

    // Far away toward the sun, high up: out of view, yet its shadow falls on the middle of the ground.
    Vector3 along = Quaternion::Euler(60, 0, 0) * Vector3::Forward();
    // Goes back 30 units against the light from the middle of the ground's top, which is at 0.05
    // because the box is 0.1 thick. With the light going down by 0.866 and forward by 0.5, that is
    // about (0, 26, -15), above the camera.
    Vector3 blocker = Vector3{0, 0.05f, 0} - along * 30.0f;
    Mesh& plate = Mesh::Create("Plate");
    Primitives::Box(plate, {6, 0.2f, 6});
    MeshRenderer& caster = MakeBox(blocker, Color::Red());
    caster.GetComponent<MeshFilter>()->SetSharedMesh(&plate);
    // A caster of a mesh of its own, to the side of the ground, whose shadow falls on nothing in view.
    Mesh& tower = Mesh::Create("Tower");
    Primitives::Box(tower, {1, 4, 1});
    // The light has no sideways part, so the tower's shadow stays near x = 30, while the ground
    // ends at x = 10.
    MakeBox({30, 2, 0}, Color::Red()).GetComponent<MeshFilter>()->SetSharedMesh(&tower);
    Step();
    // The plate is 6 wide, so its shadow reaches about 3 from the middle, and the point at z = -4
    // is lit and serves as the reference.
    EXPECT_LT(Brightness(PixelOf(camera, {0, 0.05f, 0})), 0.8f * Brightness(PixelOf(camera, {0, 0.05f, -4})))
        << "the plate out of view shadows the middle";
    // Both casters have meshes of their own, so a shadow drawn for the tower would show as a
    // second extra call.
    EXPECT_EQ(Graphics::Stats().drawCalls, drawsWithoutCasters + 1) << "the plate's shadow, and not the tower's";
}

TEST_F(Collection, WhatLiesFlatOnTheLowestReceiverCastsNothingAndASheetAboveItStillCasts) {
    Camera& camera = MakeCamera({0, 12, -1}, Vector3::Zero());
    MakeSun({60, 0, 0}); // down and toward +z
    Mesh& plane = Mesh::Create("Ground");
    Primitives::Plane(plane, {20, 20});
    MakeBox(Vector3::Zero(), Color::White()).GetComponent<MeshFilter>()->SetSharedMesh(&plane);
    Mesh& mark = Mesh::Create("Mark");
    Primitives::Box(mark, {0.2f, 0.002f, 4});
    // Half its thickness above zero, so the mark's underside lies exactly on the ground.
    MakeBox({1, 0.001f, 0}, Color::White()).GetComponent<MeshFilter>()->SetSharedMesh(&mark);
    Step();
    EXPECT_EQ(Graphics::Stats().shadowPasses, 0) << "the ground and the mark on it cast nothing";

    Mesh& sheet = Mesh::Create("Sheet");
    Primitives::Box(sheet, {2, 0.002f, 2});
    Vector3 raised{-2, 1, 0};
    MakeBox(raised, Color::Red()).GetComponent<MeshFilter>()->SetSharedMesh(&sheet);
    Step();
    EXPECT_EQ(Graphics::Stats().shadowPasses, 1);
    Vector3 along = Quaternion::Euler(60, 0, 0) * Vector3::Forward();
    // Follows the light from the sheet down to y = 0: 1 / 0.866 is about 1.155 units along it,
    // which lands at z of about 0.58, still at x = -2.
    Vector3 shadow = raised + along * (raised.y / -along.y);
    // The reference lies at the same z but at x = 2, clear of the sheet's shadow and of the mark.
    EXPECT_LT(Brightness(PixelOf(camera, shadow)), 0.8f * Brightness(PixelOf(camera, {2, 0, shadow.z})))
        << "as thin as the mark, but a unit above the ground, the sheet shadows it";
}

TEST_F(Collection, CastersOfOneMeshLieTogetherAndAreSortedAgainWhenOneChangesItsMesh) {
    Mesh& a = Mesh::Create("A");
    Mesh& b = Mesh::Create("B");
    std::vector<DrawItem> items(4);
    // The same four items are used in each call, so the order sees the same casters again with
    // other meshes, as it would from frame to frame.
    auto sorted = [&](std::initializer_list<Mesh*> meshes) {
        for (size_t i = 0; i < items.size(); ++i)
            items[i].mesh = meshes.begin()[i];
        std::vector<const DrawItem*> casters;
        casters.reserve(items.size());
        for (const DrawItem& item : items)
            casters.push_back(&item);
        order.SortCasters(casters);
        return casters;
    };
    // Whether each mesh's casters lie in one run.
    auto grouped = [](const std::vector<const DrawItem*>& casters) {
        // For two casters of one mesh, the caster just before the later one must have that mesh
        // too. In a, b, a the first and third match but b stands between, so the answer is false.
        for (size_t i = 0; i < casters.size(); ++i)
            for (size_t j = i + 1; j < casters.size(); ++j)
                if (casters[i]->mesh == casters[j]->mesh && casters[j - 1]->mesh != casters[i]->mesh) return false;
        return true;
    };
    EXPECT_TRUE(grouped(sorted({&a, &b, &a, &b})));
    EXPECT_TRUE(grouped(sorted({&a, &b, &a, &b}))) << "last frame's order, taken again";
    // The remembered order no longer fits: items 0, 2, 1, 3, which read a, a, b, b before, would
    // now read a, b, b, a. The sort has to notice that the meshes changed although the casters did
    // not.
    EXPECT_TRUE(grouped(sorted({&a, &b, &b, &a}))) << "the same casters, two of them of the other mesh now";
}

TEST_F(Collection, StillCastersOfManyMeshesCastInOneDrawAndOneThatMovesCastsWhereItWent) {
    Camera& camera = MakeCamera({0, 16, 2}, {0, 0, 2});
    MakeSun({60, 0, 0}); // down and toward +z
    // The top of the ground lies at y = 0, where the shadow points are worked out. It casts
    // nothing itself, so the posts are the only casters counted.
    MakeBox({0, -0.05f, 0}, Color::White(), {24, 0.1f, 24}).SetCastShadows(false);
    // Where the shadow of a caster at this height falls on the ground.
    Vector3 along = Quaternion::Euler(60, 0, 0) * Vector3::Forward();
    // Moves along the light until the height is used up. From a height of 3 that is about 3.46
    // units, so the shadow lies about 1.73 further along z.
    auto shadowOf = [&](Vector3 caster) { return caster + along * (caster.y / -along.y); };
    // Posts at x = -4.5, -1.5, 1.5 and 4.5, with four different meshes and so four shadow draws at
    // first.
    std::vector<MeshRenderer*> posts = MakeRowOfMeshes(4, {-4.5f, 3, 2}, 3, {1.2f, 1, 1.2f}, Color::Red());
    Step();
    // Taken while the casters are still drawn one by one, before they have been still for long
    // enough to merge.
    int separate = Graphics::Stats().drawCalls;
    Step(static_cast<int>(StillItems::StillFrames) + 1);
    EXPECT_EQ(FrameState::Get().stillItems.CasterCount(), 4);
    EXPECT_EQ(Graphics::Stats().drawCalls, separate - 3) << "four shadow draws became one";
    // Worked out before the post moves, to check later that its old shadow has gone.
    Vector3 before = shadowOf(posts[1]->GetTransform().Position());
    // A spot far from the posts' shadows, as the measure of ground in full light.
    float lit = Brightness(PixelOf(camera, {3, 0, -2}));
    EXPECT_LT(Brightness(PixelOf(camera, before)), 0.9f * lit) << "the merged casters still shadow the ground";

    Vector3 moved{-3, 3, -4};
    posts[1]->GetTransform().SetPosition(moved);
    DestroyImmediate(posts[2]->Object());
    Step();
    // The moved post and the destroyed one have left the merged casters, and the other two stay
    // in.
    EXPECT_EQ(FrameState::Get().stillItems.CasterCount(), 2);
    EXPECT_LT(Brightness(PixelOf(camera, shadowOf(moved))), 0.9f * lit) << "the one that moved casts where it went";
    EXPECT_GT(Brightness(PixelOf(camera, before)), 0.95f * lit) << "and not where it was";
    // The destroyed post stood at x = 1.5, so its old place is written out instead of asked from
    // the object.
    EXPECT_GT(Brightness(PixelOf(camera, shadowOf({1.5f, 3, 2}))), 0.95f * lit) << "nor does the one destroyed";
}

TEST_F(Collection, StillItemsOfManyMeshesAndOneMaterialDrawAtOnceAndLeaveAsTheyMove) {
    Camera& camera = MakeCamera({0, 0, -12}, Vector3::Zero());
    Material& shared = Material::Create("Standard");
    shared.SetColor(Color::Red());
    std::vector<MeshRenderer*> boxes = MakeRowOfMeshes(4, {-3, 0, 0}, 2, Vector3::One(), Color::White());
    for (MeshRenderer* box : boxes)
        box->SetSharedMaterial(&shared);
    MaterialPropertyBlock green;
    green.SetColor("_Color", Color::Green());
    // The block gives this box a colour that differs from the material's, so it cannot go into one
    // draw with the others.
    boxes[3]->SetPropertyBlock(green);
    Step();
    // Four meshes mean four draws, even though the material is shared.
    EXPECT_EQ(Graphics::Stats().drawCalls, 4);
    Step(static_cast<int>(StillItems::StillFrames) + 1);
    EXPECT_EQ(FrameState::Get().stillItems.BatchedCount(), 3) << "the one with a block keeps its own draw";
    // One draw for the three merged boxes and one for the box with the block.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
    for (int i = 0; i < 3; ++i) {
        Color32 seen = PixelOf(camera, boxes[static_cast<size_t>(i)]->GetTransform().Position());
        EXPECT_GT(seen.r, seen.g + 30) << "box " << i << " is drawn, in the material's colour";
    }
    Color32 tinted = PixelOf(camera, boxes[3]->GetTransform().Position());
    EXPECT_GT(tinted.g, tinted.r + 30);

    // Moving one box takes it out of the merged draw, where its old vertices must no longer
    // appear.
    boxes[0]->GetTransform().SetPosition({-3, 2.5f, 0});
    Step();
    EXPECT_EQ(FrameState::Get().stillItems.BatchedCount(), 2);
    EXPECT_GT(PixelOf(camera, {-3, 2.5f, 0}).r, 60) << "drawn where it went";
    EXPECT_LT(PixelOf(camera, {-3, 0, 0}).r, 20) << "and not where it was";
}

TEST(ShadowRegionFit, TheVolumeIsWhereTheViewAndTheReceiversMeet) {
    // A unit cube of a frustum: near face z = 0, far face z = 1, x and y in 0..1.
    Vector3 corners[8];
    // The bits of k pick the corner: bit 2 the near or far face, bit 1 x, bit 0 y. For k = 5 that
    // is z = 1, x = 0, y = 1. The first four corners are the near face.
    for (int k = 0; k < 8; ++k)
        corners[k] = {static_cast<float>((k >> 1) & 1), static_cast<float>(k & 1), static_cast<float>(k >> 2)};
    Vector3 points[ShadowVolumeMaxPoints];

    // A box wholly inside the frustum is itself the intersection, so the points must span exactly
    // the box.
    Bounds inside = Bounds::FromMinMax({0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f});
    size_t count = IntersectFrustumAndBox(corners, inside, points);
    // Starts as an empty box at the first point; starting at the origin would draw the origin into
    // the result.
    Bounds found{points[0], Vector3::Zero()};
    for (size_t i = 0; i < count; ++i)
        found.Encapsulate(points[i]);
    EXPECT_EQ(found.Min(), inside.Min());
    EXPECT_EQ(found.Max(), inside.Max());

    Bounds slab = Bounds::FromMinMax({-5, 0.4f, -5}, {5, 0.6f, 5}); // wider than the frustum, and thin
    count = IntersectFrustumAndBox(corners, slab, points);
    found = {points[0], Vector3::Zero()};
    for (size_t i = 0; i < count; ++i)
        found.Encapsulate(points[i]);
    // The frustum cuts the slab to 0..1 in x and z, and the slab cuts the frustum to 0.4..0.6 in
    // y.
    EXPECT_EQ(found.Min(), Vector3(0, 0.4f, 0));
    EXPECT_EQ(found.Max(), Vector3(1, 0.6f, 1));

    // Where the two do not meet, no points are written, so a caller has to look at the count
    // before it reads the first point.
    EXPECT_EQ(IntersectFrustumAndBox(corners, Bounds::FromMinMax({3, 3, 3}, {4, 4, 4}), points), 0u);
}

TEST(ShadowRegionFit, OnlyCastersWhoseShadowsComeDownIntoTheVolumeReachIt) {
    Vector3 corners[8]; // as above: the volume is x and z in 0..1, over a slab of receivers 0.2 thick
    for (int k = 0; k < 8; ++k)
        corners[k] = {static_cast<float>((k >> 1) & 1), static_cast<float>(k & 1), static_cast<float>(k >> 2)};
    const Bounds receivers = Bounds::FromMinMax({-5, 0, -5}, {5, 0.2f, 5});
    const Vector3 down{0, -1, 0};
    // Comes down at 45 degrees, so a shadow moves one unit along +x for each unit it falls.
    const Vector3 slanted = Vector3(1, -1, 0).Normalized(); // toward +x as it comes down
    // Under the slanted light a caster at height 3 lands about 3 further along x: from -2.5 at
    // about 0.5, inside the volume; from -6 at about -3, short of it; from 2.5 at about 5.5,
    // further away.
    const struct {
        const char* what;
        Vector3 caster;
        Vector3 light;
        bool reaches;
    } cases[] = {
        {"high above it", {0.5f, 3, 0.5f}, down, true},
        {"above the receivers beside it", {3, 3, 0.5f}, down, false},
        {"beside it, its shadow carried in", {-2.5f, 3, 0.5f}, slanted, true},
        {"so far beside it that its shadow lands first", {-6, 3, 0.5f}, slanted, false},
        {"beside it, its shadow carried away", {2.5f, 3, 0.5f}, slanted, false},
        {"below every receiver", {0.5f, -1, 0.5f}, down, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShadowedVolume(corners, receivers, c.light)
                      .ReachedBy(Bounds::FromCenterSize(c.caster, Vector3::One() * 0.2f)),
                  c.reaches)
            << c.what;
}

TEST(ShadowRegionFit, TheVolumeHoldsOnlyABoxWhollyInsideItsSidesAndTheReceivers) {
    Vector3 corners[8]; // the volume is x, y and z in 0..1, over a slab of receivers 0.2 thick
    for (int k = 0; k < 8; ++k)
        corners[k] = {static_cast<float>((k >> 1) & 1), static_cast<float>(k & 1), static_cast<float>(k >> 2)};
    const ShadowedVolume volume(corners, Bounds::FromMinMax({-5, 0, -5}, {5, 0.2f, 5}), {0, -1, 0});
    // The boxes tested are 0.1 wide and so reach 0.05 from their centres. At y = 0.1 that is 0.05
    // to 0.15, within the receivers' 0 to 0.2; at x = 0.98 it reaches 1.03, past the side at 1.
    const struct {
        const char* what;
        Vector3 center;
        bool held;
    } cases[] = {
        {"inside both", {0.5f, 0.1f, 0.5f}, true},
        {"inside the sides, above the receivers", {0.5f, 0.5f, 0.5f}, false},
        {"across a side", {0.98f, 0.1f, 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(volume.Holds(Bounds::FromCenterSize(c.center, Vector3::One() * 0.1f)), c.held) << c.what;
}

TEST(ShadowRegionFit, TheSquareKeepsItsSizeAndWholeTexelsAsTheVolumeDrifts) {
    const Vector3 light = Vector3(0.3f, -1, 0.4f).Normalized();
    constexpr int Resolution = 512;
    std::vector<Vector3> volume = {{-10, 0, -8}, {12, 0, -8}, {-10, 3, 15}, {12, 3, 15}};
    ShadowRegion first;
    ASSERT_TRUE(first.Fit(volume, light, Resolution, 50));
    // The volume is 22 wide in x, from -10 to 12, and the light leans, so the square must be at
    // least that wide to cover it.
    EXPECT_GE(first.side, 22.0f);
    // Shifts the volume by less than a texel, which at a side of 22 or more over 512 texels is at
    // least 0.043 units. Such a small drift would make shadow edges crawl if the map followed it
    // exactly.
    for (Vector3& point : volume)
        point += Vector3(0.013f, 0, 0.021f);
    ShadowRegion drifted;
    ASSERT_TRUE(drifted.Fit(volume, light, Resolution, 50));
    EXPECT_EQ(drifted.side, first.side);
    // A world point lands on the same place of a texel in both: the map moved by whole texels.
    Vector3 probe{1.234f, 0, 2.345f};
    // The projected range from -1 to 1 spans the whole map, so one unit of it is half the
    // resolution, 256 texels.
    float texels = static_cast<float>(Resolution) * 0.5f;
    Vector3 a = first.viewProjection.MultiplyPoint(probe) * texels;
    Vector3 b = drifted.viewProjection.MultiplyPoint(probe) * texels;
    // Compares the offsets from the nearest whole texel and leaves out the whole texels
    // themselves, by which the two maps may differ.
    EXPECT_NEAR(a.x - std::round(a.x), b.x - std::round(b.x), 1e-2f);
    EXPECT_NEAR(a.y - std::round(a.y), b.y - std::round(b.y), 1e-2f);
    // Without any points there is nothing to fit, and the result says so.
    EXPECT_FALSE(ShadowRegion().Fit({}, light, Resolution, 50));
}

} // namespace
} // namespace engine::testing
