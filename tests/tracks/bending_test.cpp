/*
 * Bends vertex lists, meshes and prefab copies along small paths and checks where the points land.
 * A source mapping names the stretch of the model to lay out, and a path range in path lengths
 * says where it goes, so {0, 2} covers the path twice. The first tests call the deforming
 * functions directly; the later ones go through the components that hold a path and regenerate
 * from it. Expected places follow from the straight path's length of 4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tracks/paths/bend_mesh_on_path.h"
#include "tracks/paths/bend_on_path_util.h"
#include "tracks/paths/bend_prefab_on_path.h"
#include "tracks/paths/position_on_path.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

class Bending : public engine::testing::EngineTest {
protected:
    // The path belongs to a new scene object, and the returned reference is good for as long as
    // that object lives. The fine spacing keeps the sampled curve well within the tests'
    // tolerances.
    static engine::BezierPath& MakePath(std::vector<Vector3> points) {
        auto& path = SceneObject::Create("path").AddComponent<engine::BezierPath>();
        path.SetVertexSpacing(0.01f);
        path.SetPoints(std::move(points));
        return path;
    }
    /// Four units along +x.
    static engine::BezierPath& Straight() { return MakePath({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}}); }
    /// A quarter turn from +x to +z.
    static engine::BezierPath& Turn() { return MakePath({{0, 0, 0}, {2.2f, 0, 0}, {4, 0, 1.8f}, {4, 0, 4}}); }

    // The source runs along z from 0 to 1, so a vertex's z is directly its share of the mapped
    // range.
    static SourceMapping DepthOne() { return {{0, 0, 0}, {0, 0, 1}}; }
};

TEST_F(Bending, ADepthMappedOverTwoLengthsCoversThePathTwiceEndToEnd) {
    const engine::VertexPath& path = Straight().Path();
    std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 0.25f}, {0, 0, 0.75f}, {0, 1, 1}};
    // With the range {0, 2} a depth of 0.25 is half a length, x = 2, and 0.75 is one and a half
    // lengths, 4 + 2 = 6. Depth 1 must come out at 8 and not wrap back to the path's start, and
    // the last point's height of 1 is carried over unchanged.
    BendOnPathUtil::DeformVertices(points, nullptr, path, DepthOne(), {0, 2}, {});
    EXPECT_NEAR(points[0].x, 0, 1e-3f);
    EXPECT_NEAR(points[1].x, 2, 0.05f);
    EXPECT_NEAR(points[2].x, 6, 0.05f) << "the second copy is shifted by the path's start-to-end displacement";
    EXPECT_NEAR(points[3].x, 8, 1e-3f);
    EXPECT_NEAR(points[3].y, 1, 1e-3f);
}

TEST_F(Bending, TheLastCrossSectionTurnsWithThePathsEnd) {
    const engine::VertexPath& path = Turn().Path();
    std::vector<Vector3> points = {{1, 0, 0}, {1, 0, 1}};
    std::vector<Vector3> orientations;
    // Both points stand one unit to the right of the path, at its start and at its end. The
    // orientations are optional; the test above passes none.
    BendOnPathUtil::DeformVertices(points, &orientations, path, DepthOne(), {0, 1}, {});
    // At the start the path runs along +x, so the cross-section's right (+x) turns to -z; at the end it runs along
    // +z, and the right stays +x.
    EXPECT_NEAR(points[0].z, -1, 0.05f);
    // The path ends at (4, 0, 4), and one unit to the right of +z gives x = 5. A cross-section
    // that kept the start's direction would land elsewhere.
    EXPECT_NEAR(points[1].x, 5, 0.05f);
    EXPECT_NEAR(points[1].z, 4, 0.05f);
    EXPECT_NEAR(orientations[1].z, 1, 0.05f);
}

TEST_F(Bending, TheBentMeshInvertsItsFacesOnRequest) {
    engine::Mesh& source = engine::Mesh::Create("plank");
    std::vector<Vector3> vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    source.SetVertices(vertices);
    std::vector<int> triangles = {0, 1, 2};
    source.SetTriangles(triangles);
    const engine::VertexPath& path = Straight().Path();
    // `kept` is examined after `inverted` has been made, so the two results cannot share one
    // triangle list.
    engine::Mesh& kept = BendOnPathUtil::GenerateMesh(source, path, DepthOne(), {0, 1}, {}, false);
    engine::Mesh& inverted = BendOnPathUtil::GenerateMesh(source, path, DepthOne(), {0, 1}, {}, true);
    EXPECT_EQ(kept.Name(), "plank (curved)");
    EXPECT_EQ(kept.Triangles(), (std::vector<int>{0, 1, 2}));
    // Reversing the order of the indices turns the winding, and with it the side that the face
    // shows.
    EXPECT_EQ(inverted.Triangles(), (std::vector<int>{2, 1, 0}));
    EXPECT_NEAR(kept.Vertices()[1].x, 4, 1e-3f);
}

TEST_F(Bending, ThePathsUpdateRegeneratesItsBentMeshesAndWarnsOfWhatIsMissing) {
    engine::BezierPath& path = Straight();
    SceneObject& object = SceneObject::Create("road");
    auto& filter = object.AddComponent<engine::MeshFilter>();
    auto& bender = object.AddComponent<BendMeshOnPath>();
    // The bender lacks both a mesh and a path. The mesh is missed first, and once it is there the
    // next call warns of the path.
    bender.GenerateMesh();
    EXPECT_TRUE(log.Contains("No Original Mesh"));
    engine::Mesh& source = engine::Mesh::Create("plank");
    std::vector<Vector3> vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    source.SetVertices(vertices);
    bender.mesh = &source;
    bender.GenerateMesh();
    EXPECT_TRUE(log.Contains("No path selected"));
    bender.pathMapping.path = &path;
    // GenerateMesh is not called after the path is set, so the bent mesh can come only from the
    // path's own update reaching the bender.
    path.TriggerPathUpdate();
    ASSERT_TRUE(bender.workMesh);
    // The filter shows the bender's work mesh, and the source stays as it was assigned.
    EXPECT_EQ(filter.SharedMesh(), bender.workMesh.Get());
}

TEST_F(Bending, AnExistingVolumeSpansTheCopysChildren) {
    SceneObject& model = SceneObject::Create("fence");
    model.SetActive(false);
    // The posts have no mesh, so their positions alone give the model's depth, from 0 to 1.
    for (float z : {0.0f, 0.5f, 1.0f}) {
        SceneObject& post = SceneObject::Create("post", &model.GetTransform());
        post.GetTransform().SetLocalPosition({0, 0, z});
    }
    auto& bender = SceneObject::Create("bender").AddComponent<BendPrefabOnPath>();
    bender.prefab = &model;
    bender.pathMapping.path = &Straight();
    bender.Generate();
    bender.Generate(); // a second run replaces the first copy
    // One child after two runs: the copies do not pile up.
    ASSERT_EQ(bender.GetTransform().ChildCount(), 1);
    const engine::Transform& copy = bender.GetTransform().GetChild(0);
    ASSERT_EQ(copy.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Vector3 position = copy.GetChild(i).LocalPosition();
        EXPECT_FALSE(std::isnan(position.x));
        // Depths 0, 0.5 and 1 on a path of length 4 come to x = 0, 2 and 4.
        EXPECT_NEAR(position.x, 2.0f * i, 0.05f);
    }
}

TEST_F(Bending, APlaceOnThePathLoopsPastItsEnd) {
    auto& placed = SceneObject::Create("bead").AddComponent<PositionOnPath>();
    placed.path = &Straight();
    placed.distance = 5;
    Step();
    // Distance 5 on a path of length 4 wraps to 1. The distance is a length and not the curve's
    // parameter: a quarter of the parameter lies at about x = 0.906, which the tolerance would
    // reject.
    EXPECT_NEAR(placed.GetTransform().Position().x, 1, 1e-3f);
}

} // namespace
} // namespace octolane
