/*
 * Checks what a change of parent does to an object's scene, its pose and the world's count of such
 * changes. Objects start as separate trees, are joined with SetParent, and are then compared with
 * where they stood before.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Reparenting : public testing::EngineTest {};

TEST_F(Reparenting, TakesTheWholeTreeIntoTheNewParentsSceneKeepingItsPoseAndAllocatesNothingWhereThereIsRoom) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.GetTransform().SetPosition({1, 0, 0});
    // Makes room for the child beforehand. Otherwise the cart's list could grow inside the counted
    // block.
    cart.ReserveChildren(1);
    Scene& other = World::CreateScene("Other");
    SceneObject& load = SceneObject::Create("Load");
    SceneObject& box = SceneObject::Create("Box");
    box.GetTransform().SetParent(&load.GetTransform());
    World::MoveToScene(load, other);
    // The box has no offset of its own, so it moves to (0, 2, 0) with its parent.
    load.GetTransform().SetPosition({0, 2, 0});

    {
        testing::CountedAllocations counted;
        load.GetTransform().SetParent(&cart.GetTransform());
        EXPECT_EQ(counted.Count(), 0);
    }
    EXPECT_EQ(load.GetScene(), cart.GetScene());
    EXPECT_EQ(box.GetScene(), cart.GetScene()) << "the children go along";
    EXPECT_EQ(box.GetTransform().Position(), Vector3(0, 2, 0)) << "the world pose stays";
    // World (0, 2, 0) less the cart's (1, 0, 0) gives (-1, 2, 0).
    EXPECT_EQ(load.GetTransform().LocalPosition(), Vector3(-1, 2, 0));
}

TEST_F(Reparenting, CountsEachObjectThatChangedParent) {
    SceneObject& cart = SceneObject::Create("Cart");
    SceneObject& load = SceneObject::Create("Load");
    SceneObject& box = SceneObject::Create("Box", &load.GetTransform());
    uint64_t before = World::ParentChanges();
    load.GetTransform().SetParent(&cart.GetTransform());
    EXPECT_EQ(World::ParentChanges(), before + 1) << "one object changed parent, with its child";
    load.GetTransform().SetParent(&cart.GetTransform());
    // The box hangs below the cart by now, so this would close a loop and is refused.
    cart.GetTransform().SetParent(&box.GetTransform());
    EXPECT_EQ(World::ParentChanges(), before + 1) << "the same parent again, and a refused one, change nothing";
    load.GetTransform().SetParent(nullptr);
    EXPECT_EQ(World::ParentChanges(), before + 2);
}

} // namespace
} // namespace engine
