/*
 * Checks the boxes computed around colliders and renderers, and the helpers that place new objects
 * in a scene. The tests build small hierarchies at known positions and compare the boxes with sums
 * done by hand. The main concern is where a box starts: one that began at the world origin would
 * stretch to reach objects far from it. The placement tests cover copying a template over an
 * existing object and making a sprite object without a sprite.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/scene/object_bounds.h"
#include "foundation/scene/transform_editing.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Bounds;
using engine::BoxCollider;
using engine::SceneObject;
using engine::Vector3;

class ObjectBounds : public engine::testing::EngineTest {
protected:
    // Makes an object whose renderer spans 1 unit around the given world position. Two opposite
    // corners are enough, since only the extent of the mesh matters here and nothing is drawn.
    SceneObject& Cube(const char* name, Vector3 position, engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(position);
        engine::Mesh& mesh = engine::Mesh::Create();
        const Vector3 corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        mesh.SetVertices(corners);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(&mesh);
        object.AddComponent<engine::MeshRenderer>();
        return object;
    }
};

TEST_F(ObjectBounds, CollidersFarFromTheOriginGiveTheirUnionAlone) {
    SceneObject& root = SceneObject::Create("Root");
    // Without colliders the box has no size, and the call does not fail.
    EXPECT_EQ(TransformExtensions::GetColliderBounds(root.GetTransform()).Size(), Vector3::Zero());
    SceneObject& a = SceneObject::Create("A", &root.GetTransform());
    a.GetTransform().SetPosition({10, 0, 0});
    a.AddComponent<BoxCollider>();
    SceneObject& b = SceneObject::Create("B", &root.GetTransform());
    b.GetTransform().SetPosition({14, 0, 0});
    // A trigger counts towards the collider box, but the NonTrigger option further down passes
    // over it.
    b.AddComponent<BoxCollider>().SetIsTrigger(true);
    // The colliders span 9.5 to 10.5 and 13.5 to 14.5 along x, so the union runs from 9.5 to 14.5:
    // centre 12, size 5. Had the origin been included, the size would be 14.5.
    Bounds bounds = TransformExtensions::GetColliderBounds(root.GetTransform());
    EXPECT_EQ(bounds.center, Vector3(12, 0, 0));
    EXPECT_EQ(bounds.Size(), Vector3(5, 1, 1));
    EXPECT_EQ(GameObjectExtensions::GetCollider(b, GetColliderOption::NonTrigger), nullptr);
    EXPECT_EQ(GameObjectExtensions::GetCollider(b, GetColliderOption::Any), b.GetComponent<BoxCollider>());
}

TEST_F(ObjectBounds, HierarchyBoxesReachFromTheObjectToItsRenderers) {
    SceneObject& empty = SceneObject::Create("Empty");
    empty.GetTransform().SetPosition({3, 3, 3});
    // Without a renderer GetBounds gives a box at the world origin, while GetChildBounds starts
    // from the object's own position. Callers that use the centre must know which one they have.
    EXPECT_EQ(GameObjectExtensions::GetBounds(empty).center, Vector3::Zero());
    EXPECT_EQ(GameObjectExtensions::GetChildBounds(empty).center, Vector3(3, 3, 3));

    SceneObject& parent = Cube("Parent", {0, 0, 0});
    Cube("Child", {4, 0, 0}, &parent.GetTransform());
    // The whole hierarchy reaches from the parent's -0.5 to the child's 4 + 0.5. Without the
    // option, as in the last check, the child is left out and the size stays 1.
    Bounds whole = GameObjectExtensions::GetBounds(parent, GetBoundsOption::FullHierarchy);
    EXPECT_EQ(whole.Min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(whole.Max(), Vector3(4.5f, 0.5f, 0.5f));
    EXPECT_EQ(GameObjectExtensions::GetBounds(parent).Size(), Vector3(1, 1, 1));
}

TEST_F(ObjectBounds, ARectangleTemplateOverAPlainObjectTakesThePlainPlacement) {
    SceneObject& plain = SceneObject::Create("Plain");
    plain.GetTransform().SetPosition({2, 3, 0});
    SceneObject& panel = SceneObject::Create("Panel");
    panel.AddComponent<engine::RectTransform>();
    // The first argument gives the place and the name, the second is the template. The panel
    // itself stands elsewhere, so a position of (2, 3, 0) can only come from the plain object.
    SceneObject& copy = TransformExtensions::InstantiateInplace(plain.GetTransform(), panel);
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(2, 3, 0));
    EXPECT_EQ(copy.Name(), "Plain");
    EXPECT_EQ(TransformExtensions::rectTransform(plain.GetTransform()), nullptr);
    // The copy keeps the template's rectangle even though its position came from an object without
    // one.
    EXPECT_NE(TransformExtensions::rectTransform(copy.GetTransform()), nullptr);
}

TEST_F(ObjectBounds, SpritesWithoutAPictureAreReportedButStillMade) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({1, 0, 0});
    // The position is relative to the parent: (1, 0, 0) + (0, 2, 0) = (1, 2, 0). A null sprite is
    // logged, and the caller still gets a renderer to work with.
    engine::SpriteRenderer& renderer =
        GameObjectExtensions::InstantiateSprite(parent, nullptr, {0, 2, 0}, PositionSpace::Local, "Icon");
    EXPECT_EQ(renderer.Object().Name(), "Icon");
    EXPECT_EQ(renderer.GetTransform().Position(), Vector3(1, 2, 0));
    EXPECT_TRUE(log.Contains("InstantiateSprite : Sprite parameter is null"));
}

} // namespace
} // namespace octolane
