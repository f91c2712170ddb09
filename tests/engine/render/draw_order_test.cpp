#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/pipeline/draw_order.h"
#include "engine/render/render_fixture.h"

namespace engine::testing {
namespace {

class DrawOrder : public RenderTest {};

TEST_F(DrawOrder, OpaquesOfABatchDrawNearFirstAndTheGroundLastOfItsQueue) {
    Material& pavement = Material::Create("Standard");
    Material& brick = Material::Create("Standard");
    Material& glass = Material::Create("Standard");
    Mesh& plane = Mesh::Create("Plane");
    Mesh& block = Mesh::Create("Block");
    // The ground is made first and shares its material with the kerbs: it would lie first among them.
    auto item = [&](Material& material, Mesh& mesh, Vector3 center, Vector3 extents, int queue = 2000) {
        DrawItem made;
        made.material = &material;
        made.mesh = &mesh;
        made.worldBounds = {center, extents};
        made.queue = queue;
        return made;
    };
    std::vector<DrawItem> items = {
        item(pavement, plane, {0, 0, 0}, {300, 0, 300}),  // the ground
        item(pavement, block, {0, 0, 40}, {1, 0.1f, 1}),  // a far kerb
        item(pavement, block, {0, 0, 5}, {1, 0.1f, 1}),   // a near kerb
        item(brick, block, {0, 5, 20}, {5, 5, 5}),        // a house
        item(glass, block, {0, 5, 20}, {5, 5, 5}, 2450),  // a later queue, still opaque
        item(pavement, plane, {0, 0, 0}, {300, 20, 300}), // a wide box that is not flat: not the ground
    };
    std::vector<const DrawItem*> order;
    order.reserve(items.size());
    for (const DrawItem& each : items)
        order.push_back(&each);
    std::vector<SortedDraw> scratch;
    SortOpaque(order, {0, 40, -10}, scratch);

    auto placeOf = [&](size_t index) { return std::find(order.begin(), order.end(), &items[index]) - order.begin(); };
    EXPECT_LT(placeOf(2), placeOf(1)) << "the near kerb before the far one";
    EXPECT_GT(placeOf(0), placeOf(3)) << "the ground after the house";
    EXPECT_GT(placeOf(0), placeOf(5)) << "and after what is wide but stands up";
    EXPECT_LT(placeOf(0), placeOf(4)) << "but not after a later queue";
    EXPECT_TRUE(IsGround(items[0]));
    EXPECT_FALSE(IsGround(items[5]));
}

} // namespace
} // namespace engine::testing
