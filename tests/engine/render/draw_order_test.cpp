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
    KeptOrder(KeptOrder::List::Opaque).SortOpaque(order, {0, 40, -10});

    auto placeOf = [&](size_t index) { return std::find(order.begin(), order.end(), &items[index]) - order.begin(); };
    EXPECT_LT(placeOf(2), placeOf(1)) << "the near kerb before the far one";
    EXPECT_GT(placeOf(0), placeOf(3)) << "the ground after the house";
    EXPECT_GT(placeOf(0), placeOf(5)) << "and after what is wide but stands up";
    EXPECT_LT(placeOf(0), placeOf(4)) << "but not after a later queue";
    EXPECT_TRUE(IsGround(items[0]));
    EXPECT_FALSE(IsGround(items[5]));
}

TEST_F(DrawOrder, AKeptOrderIsTheOrderOfAFreshSortWhileTheCameraMovesAndItemsComeGoAndChange) {
    std::vector<Material*> materials;
    std::vector<Mesh*> meshes;
    for (int i = 0; i < 3; ++i) {
        materials.push_back(&Material::Create("Standard"));
        meshes.push_back(&Mesh::Create("Block"));
    }
    // A grid of items, symmetric about x = 0 so that distances tie, of three meshes and three materials.
    constexpr int Side = 16;
    std::vector<DrawItem> items(Side * Side);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].material = materials[i % 3];
        items[i].mesh = meshes[i / 3 % 3];
        items[i].worldBounds = {{static_cast<float>(i % Side) * 4 - 30, 0, static_cast<float>(i / Side) * 4}, {1, 1, 1}};
        items[i].sequence = i;
        items[i].queue = 2000;
    }
    KeptOrder kept(KeptOrder::List::Opaque);
    for (int frame = 0; frame < 40; ++frame) {
        // The camera drives on, then turns back at once.
        const Vector3 camera{0, 20, frame < 30 ? frame * 1.5f : 200.0f - frame * 3};
        items[static_cast<size_t>(frame * 7) % items.size()].material = materials[static_cast<size_t>(frame) % 3];
        std::vector<const DrawItem*> given;
        given.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            if ((i + static_cast<size_t>(frame)) % 5 != 0) given.push_back(&items[i]);
        // The same items come in another order from one frame to the next, as cells and moving items do.
        std::rotate(given.begin(), given.begin() + frame % 11, given.end());
        std::vector<const DrawItem*> fresh = given;
        kept.SortOpaque(given, camera);
        KeptOrder(KeptOrder::List::Opaque).SortOpaque(fresh, camera);
        ASSERT_EQ(given, fresh) << "frame " << frame;
    }
}

} // namespace
} // namespace engine::testing
