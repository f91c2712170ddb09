/*
 * Checks how draw items are grouped into cells, so that one test of a cell's bounds can take or
 * leave all its members. The first three tests drive the cells directly: items go in by Add, and
 * GatherBeyond reports what a simple test along x takes. The last two run whole frames, in which
 * items that keep still come to rest in such cells, and read statistics and pixels. Gathering
 * hands back pointers to the caller's own items, so their vector must not be resized while the
 * cells are in use.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/pipeline/cull_cells.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

/// Items of unit boxes at the points given, the layer of each given by its place in `layers` (0 past its end).
std::vector<DrawItem> ItemsAt(std::initializer_list<Vector3> points, std::initializer_list<int> layers = {}) {
    std::vector<DrawItem> items(points.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Bounds are a center and half sizes, so an item at x = 9 reaches from 8.5 to 9.5.
        items[i].worldBounds = {points.begin()[i], {0.5f, 0.5f, 0.5f}};
        items[i].layer = i < layers.size() ? layers.begin()[i] : 0;
    }
    return items;
}

/// What a gather through a test that sees only the boxes that reach past x = `from` takes, and how many it leaves.
struct Gathered {
    std::vector<const DrawItem*> taken;
    int wholeCells = 0;
    int left = 0;
};
Gathered GatherBeyond(const CullCells& cells, float from, uint32_t layers = ~0u) {
    Gathered result;
    result.left = cells.Gather(
        layers,
        [from](const Bounds& cell) {
            // A cell from 24.5 to 27.5 is wholly in for `from` = 20, but only partly in for 26.
            if (cell.Max().x < from) return Overlap::None;
            return cell.Min().x >= from ? Overlap::Whole : Overlap::Part;
        },
        [&](DrawItem& item, bool whole) {
            // No item is tested here, even when `whole` is false, so one that itself ends short of
            // `from` is still taken.
            result.taken.push_back(&item);
            result.wholeCells += whole ? 1 : 0;
        });
    return result;
}

TEST(CullCells, ACellOutOfTheTestLeavesItsMembersOutAndOneWhollyInTakesThemAsSeen) {
    std::vector<DrawItem> items = ItemsAt({{2, 0, 2}, {4, 0, 3}, {25, 0, 2}, {27, 0, 8}});
    CullCells cells;
    for (DrawItem& item : items)
        cells.Add(item);
    Gathered near = GatherBeyond(cells, 20);
    EXPECT_EQ(near.left, 2) << "the two near the origin share a cell that lies short of x = 20";
    ASSERT_EQ(near.taken.size(), 2u);
    EXPECT_EQ(near.wholeCells, 2) << "their cell lies wholly past it";

    // The far cell spans x = 24.5 to 27.5, so 26 cuts it. The item at x = 25 ends at 25.5 but is
    // offered all the same.
    Gathered across = GatherBeyond(cells, 26);
    EXPECT_EQ(across.left, 2);
    EXPECT_EQ(across.taken.size(), 2u) << "a cell partly in offers each member, for a test of its own";
    EXPECT_EQ(across.wholeCells, 0);
}

TEST(CullCells, ACellShrinksToWhatIsLeftOnceTightenedAndKeepsToTheLayersAsked) {
    std::vector<DrawItem> items = ItemsAt({{1, 0, 1}, {9, 0, 1}, {5, 0, 5}}, {0, 0, 4});
    CullCells cells;
    for (DrawItem& item : items)
        cells.Add(item);
    EXPECT_EQ(GatherBeyond(cells, 9).taken.size(), 3u) << "one cell, reaching x = 9.5";

    // This item alone carried the cell out to x = 9.5; the item at x = 5 then ends it at 5.5.
    // Tighten has to run before the gather past 7 for that smaller reach to count.
    cells.Remove(items[1]);
    EXPECT_EQ(cells.Count(), 2);
    EXPECT_EQ(items[1].restCell, -1);
    cells.Tighten();
    Gathered after = GatherBeyond(cells, 7);
    EXPECT_TRUE(after.taken.empty()) << "the cell now ends at x = 5.5";
    EXPECT_EQ(after.left, 2);

    // The mask has one bit for each layer. The cell starts at x = 0.5, wholly past 0, so only the
    // mask can keep members out.
    Gathered layerFour = GatherBeyond(cells, 0, 1u << 4);
    ASSERT_EQ(layerFour.taken.size(), 1u);
    EXPECT_EQ(layerFour.taken[0], &items[2]);
    EXPECT_EQ(GatherBeyond(cells, 0, 1u << 7).left, 0) << "a layer that no member is in leaves none out";
}

TEST(CullCells, WhatIsLargerThanACellOrFarOutOfTheWorldStandsInNone) {
    struct Case {
        Vector3 center, extents;
        bool fits;
    };
    // Extents are half sizes, so 300 means 600 across. A NaN compares false with everything, so a
    // check that only rejects values beyond a limit would let it through.
    const Case cases[] = {
        {{3, 0, 3}, {1, 1, 1}, true},
        {{3, 0, 3}, {1, 400, 1}, true}, // a tall thing: cells divide the ground only
        {{0, 0, 0}, {300, 0, 300}, false},
        {{1e9f, 0, 0}, {1, 1, 1}, false},
        {{0, 0, std::numeric_limits<float>::quiet_NaN()}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        DrawItem item;
        item.worldBounds = {c.center, c.extents};
        EXPECT_EQ(CullCells::Fits(item), c.fits) << c.center.x << ", " << c.center.z << " by " << c.extents.x;
    }
}

class Resting : public RenderTest {};

TEST_F(Resting, StillItemsRestInCellsAreCulledByTheCellAndLeaveItWhenTheyMove) {
    Camera& camera = MakeCamera({0, 20, -1}, Vector3::Zero());
    std::vector<MeshRenderer*> boxes;
    for (Vector3 at : {Vector3{-2, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 2}, Vector3{200, 0, 200}})
        boxes.push_back(&MakeBox(at, Color::White()));
    Step(static_cast<int>(StillItems::StillFrames) + 2);
    // Held by reference, so the later checks see the state after each step.
    const KeptItems& kept = FrameState::Get().keptItems;
    EXPECT_EQ(kept.Resting().Count(), 4);
    EXPECT_TRUE(kept.Items().empty());
    EXPECT_EQ(Graphics::Stats().visibleItems, 3);
    EXPECT_EQ(Graphics::Stats().culledItems, 1) << "the far one's cell is out of view";
    EXPECT_GT(PixelOf(camera, {2, 0.5f, 0}).r, 60);

    boxes[1]->GetTransform().SetPosition({-100, 0, 0});
    Step();
    // One frame is too short to come to rest again, so the moved box is missing from the count of
    // four.
    EXPECT_EQ(kept.Resting().Count(), 3);
    EXPECT_EQ(Graphics::Stats().visibleItems, 2) << "culled where it went";
    EXPECT_LT(PixelOf(camera, {2, 0.5f, 0}).r, 20) << "and not drawn where it was";

    boxes[3]->GetTransform().SetPosition({1, 0, -2});
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 3) << "one that comes into view from a cell out of it is seen";
    DestroyImmediate(boxes[0]->Object());
    Step();
    // Two boxes have moved and one is destroyed, which leaves the one at z = 2 at rest. It and the
    // box moved to (1, 0, -2) are the two visible.
    EXPECT_EQ(kept.Resting().Count(), 1);
    EXPECT_EQ(Graphics::Stats().visibleItems, 2);
}

TEST_F(Resting, ARestingCasterOutOfViewStillShadowsWhatIsInView) {
    Camera& camera = MakeCamera({0, 12, -1}, Vector3::Zero());
    MakeSun({60, 0, 0}); // down and toward +z
    // The ground casts nothing, so the plate is the only source of shadow.
    MakeBox(Vector3::Zero(), Color::White(), {24, 0.1f, 24}).SetCastShadows(false);
    Vector3 along = Quaternion::Euler(60, 0, 0) * Vector3::Forward();
    Mesh& plate = Mesh::Create("Plate");
    Primitives::Box(plate, {6, 0.2f, 6});
    // The light's direction is about (0, -0.87, 0.5), so the plate hangs near (0, 26, -15), above
    // the camera, and its shadow lands on the middle.
    MakeBox(Vector3{0, 0.05f, 0} - along * 30.0f, Color::Red()).GetComponent<MeshFilter>()->SetSharedMesh(&plate);
    Step(static_cast<int>(StillItems::StillFrames) + 2);
    ASSERT_EQ(FrameState::Get().keptItems.Resting().Count(), 1) << "the ground is larger than a cell";
    EXPECT_EQ(Graphics::Stats().visibleItems, 1);
    EXPECT_EQ(Graphics::Stats().shadowPasses, 1);
    // The shadow reaches about 3 to each side of the middle, so the ground at z = -4 is still in
    // the sun.
    EXPECT_LT(Brightness(PixelOf(camera, {0, 0.05f, 0})), 0.8f * Brightness(PixelOf(camera, {0, 0.05f, -4})))
        << "the plate out of view shadows the middle";
}

} // namespace
} // namespace engine::testing
