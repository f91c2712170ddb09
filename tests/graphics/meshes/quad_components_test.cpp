/*
 * Checks that quads and mesh-choosing components show their settings at the right moment. Setters
 * on a quad take effect in its mesh when a Step draws the frame, after which the tests read the
 * built mesh or the rendered pixels. Components whose settings must be in place before they wake
 * are added to an inactive object, written through reflection by field name, and then activated.
 * The mesh pool and the sprite tests both depend on that order.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/render/render_fixture.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/transform.h"
#include "graphics/meshes/quad.h"
#include "graphics/meshes/quad_sprite.h"
#include "graphics/meshes/replace_mesh_at_start.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Vector3;

// Built on the rendering fixture because a quad's rebuild waits for a draw and one test reads
// pixels back; those tests place a camera first.
class QuadComponents : public engine::testing::RenderTest {
protected:
    Quad& MakeQuad() {
        engine::SceneObject& object = engine::SceneObject::Create("Quad");
        return object.AddComponent<Quad>();
    }
};

TEST_F(QuadComponents, ChangesInAFrameCostOneRebuildOfTheSameMesh) {
    MakeCamera({0, 0, -3}, Vector3::Zero());
    Quad& quad = MakeQuad();
    Step();
    engine::Mesh* mesh = quad.BuiltMesh();
    uint64_t version = mesh->Version();
    // A negative width is clamped to 0, so -3 reads back as 0 below. With a height of 2, the half
    // sizes in the bounds are then 0 and 1.
    quad.SetWidth(-3);
    quad.SetHeight(2);
    quad.SetColor(Color::Red());
    EXPECT_EQ(mesh->Version(), version) << "nothing until it is drawn";
    Step();
    EXPECT_EQ(quad.BuiltMesh(), mesh);
    EXPECT_FLOAT_EQ(quad.Width(), 0);
    EXPECT_EQ(quad.GetColor(), Color::Red());
    EXPECT_EQ(mesh->Colors()[2], Color::Red());
    EXPECT_EQ(mesh->GetBounds().extents, Vector3(0, 1, 0));
}

TEST_F(QuadComponents, EachCornerColourReachesTheVertexAtThatCorner) {
    MakeCamera({0, 0, -3}, Vector3::Zero());
    Quad& quad = MakeQuad();
    quad.SetTopLeftColor(Color::Red());
    quad.SetTopRightColor(Color::Green());
    quad.SetBottomLeftColor(Color::Blue());
    quad.SetBottomRightColor(Color::White());
    EXPECT_EQ(quad.TopLeftColor(), Color::Red());
    EXPECT_EQ(quad.TopRightColor(), Color::Green());
    EXPECT_EQ(quad.BottomLeftColor(), Color::Blue());
    EXPECT_EQ(quad.BottomRightColor(), Color::White());
    Step();
    const engine::Mesh& mesh = *quad.BuiltMesh();
    ASSERT_EQ(mesh.VertexCount(), 4);
    for (size_t i = 0; i < 4; ++i) {
        // The corner is found from the signs of the position, so the check doesn't rest on a
        // vertex order. A vertex with negative x and positive y, for example, must be red.
        Vector3 corner = mesh.Vertices()[i];
        bool top = corner.y > 0, right = corner.x > 0;
        Color expected = top ? (right ? quad.TopRightColor() : quad.TopLeftColor())
                             : (right ? quad.BottomRightColor() : quad.BottomLeftColor());
        EXPECT_EQ(mesh.Colors()[i], expected) << "vertex " << i;
    }
}

TEST_F(QuadComponents, AQuadIsDrawnInItsColourAndTweens) {
    MakeCamera({0, 0, -3}, Vector3::Zero());
    Quad& quad = MakeQuad();
    quad.SetColor(Color::Green());
    Step();
    EXPECT_GT(PixelAt(0.5f, 0.5f).g, 200);
    quad.colorTo(0.5f, Color::Blue(), false);
    Step(40);
    EXPECT_EQ(PixelAt(0.5f, 0.5f), engine::Color32(0, 0, 255));
}

TEST_F(QuadComponents, AMeshIsDrawnFromThePoolAsTheObjectWakesOrStarts) {
    engine::AssetPool::Count(); // lets the last run's assets go before this run's take handles
    MeshPool& pool = engine::AssetPool::Adopt(std::make_unique<MeshPool>());
    engine::Mesh& only = engine::AssetPool::Adopt(std::make_unique<engine::Mesh>());
    // With a single mesh in the pool, the outcome of the draw is known.
    pool.meshes = {engine::Ref<engine::Mesh>(only)};
    const engine::TypeInfo& type = engine::TypeOf<ReplaceMeshAtStart>();
    for (ReplaceMeshMode mode : {ReplaceMeshMode::WakePhase, ReplaceMeshMode::StartPhase}) {
        engine::SceneObject& object = engine::SceneObject::Create("Rock");
        object.SetActive(false);
        auto& filter = object.AddComponent<engine::MeshFilter>();
        auto& replace = object.AddComponent<ReplaceMeshAtStart>();
        type.FindField("replaceOn")->Set(&replace, mode);
        type.FindField("meshPool")->Set(&replace, engine::Ref<MeshPool>(pool));
        object.SetActive(true);
        // One comparison covers both modes: after waking, WakePhase must have the mesh in place,
        // while StartPhase must still be without it until the Step.
        EXPECT_EQ(filter.SharedMesh() == &only, mode == ReplaceMeshMode::WakePhase) << "after waking";
        Step();
        EXPECT_EQ(filter.SharedMesh(), &only) << "after starting";
    }
}

TEST_F(QuadComponents, TheValidatorNamesAZeroSide) {
    Quad& quad = MakeQuad();
    quad.SetWidth(0);
    // The expected error is announced before the call that raises it.
    ExpectError("Quad with zero width (Quad)");
    quad.OnValidate();
    EXPECT_FALSE(log.Contains("zero height"));
}

TEST_F(QuadComponents, ASpriteQuadMultipliesItsTintIntoTheCorners) {
    engine::SceneObject& object = engine::SceneObject::Create("Sprite");
    object.SetActive(false);
    QuadSprite& sprite = object.AddComponent<QuadSprite>();
    ASSERT_TRUE(engine::TypeOf<QuadSprite>().FindField("tint")->Set(&sprite, Color(1, 0, 0, 0.5f)));
    object.SetActive(true);
    // No Step has run, so the tint must already be in the mesh once the object is active. The
    // corners leave it unchanged, as multiplying by white does.
    EXPECT_EQ(sprite.BuiltMesh()->Colors()[2], Color(1, 0, 0, 0.5f)) << "top left";
}

} // namespace
} // namespace octolane
