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

TEST_F(DrawOrder, AKeptOrderIsTheOrderOfAFreshSortWhateverChangesBetweenFrames) {
    std::vector<Material*> materials;
    std::vector<Mesh*> meshes;
    for (int i = 0; i < 3; ++i) {
        materials.push_back(&Material::Create("Standard"));
        meshes.push_back(&Mesh::Create("Block"));
    }
    /// A street of items of three meshes and three materials, a pass's camera above it, and what the pass is given.
    struct Street {
        std::vector<DrawItem> items;
        std::vector<const DrawItem*> given;
        Vector3 camera{0, 20, 0};
        std::vector<Material*> materials;
    };
    struct Case {
        const char* what;
        void (*change)(Street& street, int frame);
    };
    // Each changes the street before a frame's sorts, from the plain street and everything given in creation order.
    const Case cases[] = {
        {"the camera drives on", [](Street& street, int frame) { street.camera.z = static_cast<float>(frame) * 1.5f; }},
        {"the camera turns back at once",
         [](Street& street, int frame) { street.camera.z = frame < 10 ? 60.0f : -20.0f; }},
        {"items come and go",
         [](Street& street, int frame) {
             std::erase_if(street.given, [&](const DrawItem* item) { return (item->sequence + frame) % 5 == 0; });
         }},
        {"the same items come in another order",
         [](Street& street, int frame) {
             std::rotate(street.given.begin(), street.given.begin() + frame % 11, street.given.end());
         }},
        {"keys change",
         [](Street& street, int frame) {
             DrawItem& item = street.items[static_cast<size_t>(frame) * 7 % street.items.size()];
             item.material = street.materials[static_cast<size_t>(frame) % 3];
             item.receiveShadows = !item.receiveShadows;
             item.queue = frame % 2 == 0 ? 2000 : 2450;
             item.worldBounds.center.y += 3;
         }},
        {"two passes take turns",
         [](Street& street, int frame) {
             std::erase_if(street.given, [&](const DrawItem* item) { return (item->sequence + frame) % 2 == 0; });
         }},
        {"an item is given twice",
         [](Street& street, int frame) {
             street.given.push_back(street.given[static_cast<size_t>(frame) * 13 % street.given.size()]);
         }},
    };
    constexpr int Side = 16;
    constexpr int Frames = 20;
    for (const Case& each : cases) {
        Street street;
        street.materials = materials;
        // A grid symmetric about x = 0, so that distances tie.
        street.items.resize(Side * Side);
        for (size_t i = 0; i < street.items.size(); ++i) {
            DrawItem& item = street.items[i];
            item.material = materials[i % 3];
            item.mesh = meshes[i / 3 % 3];
            const size_t column = i % Side;
            const size_t row = i / Side;
            item.worldBounds = {{static_cast<float>(column) * 4 - 30, 0, static_cast<float>(row) * 4}, {1, 1, 1}};
            item.sequence = i;
            item.queue = 2000;
        }
        // One set of items is both opaque and casters, each kept in an order of its own.
        KeptOrder opaque(KeptOrder::List::Opaque), casters(KeptOrder::List::Casters);
        for (int frame = 0; frame < Frames; ++frame) {
            street.given.clear();
            for (const DrawItem& item : street.items)
                street.given.push_back(&item);
            each.change(street, frame);
            std::vector<const DrawItem*> kept = street.given, fresh = street.given;
            opaque.SortOpaque(kept, street.camera);
            KeptOrder(KeptOrder::List::Opaque).SortOpaque(fresh, street.camera);
            ASSERT_EQ(kept, fresh) << each.what << ", opaque, frame " << frame;
            kept = fresh = street.given;
            casters.SortCasters(kept);
            KeptOrder(KeptOrder::List::Casters).SortCasters(fresh);
            ASSERT_EQ(kept, fresh) << each.what << ", casters, frame " << frame;
        }
    }
}

} // namespace
} // namespace engine::testing
