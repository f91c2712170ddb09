/*
 * Tests cutting outlines into triangles, and the component that turns such an outline into a mesh.
 * Triangulation is judged by winding and covered area, so it must give clockwise triangles
 * whichever way the outline runs. The component cases follow the mesh through its life: when it is
 * built, when it is replaced, and when a mesh from elsewhere is left alone. The segment helpers
 * are checked directly with short lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "graphics/meshes/poly_mesh.h"
#include "graphics/meshes/triangulate.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector3;

class Polygons : public engine::testing::EngineTest {
protected:
    PolyMesh& Make(std::vector<Vector3> outline) {
        engine::SceneObject& object = engine::SceneObject::Create("Poly");
        // Inactive until the outline is complete, so the component doesn't wake with only part of
        // its data.
        object.SetActive(false);
        PolyMesh& poly = object.AddComponent<PolyMesh>();
        poly.SetIsCurve(std::vector<bool>(outline.size(), false));
        poly.SetCurvePoints(std::vector<Vector3>(outline.size()));
        // Moved last, because the two calls above still need the outline's size.
        poly.SetKeyPoints(std::move(outline));
        object.SetActive(true);
        return poly;
    }
    /// Twice the signed area of a triangle: negative when it runs clockwise.
    static float Winding(const std::vector<Vector3>& p, const std::vector<int>& t, size_t i) {
        Vector3 a = p[static_cast<size_t>(t[i])], b = p[static_cast<size_t>(t[i + 1])],
                c = p[static_cast<size_t>(t[i + 2])];
        // For (0, 0), (0, 1), (1, 1) this is 0 * 1 - 1 * 1 = -1: clockwise, with an area of one
        // half.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }
};

TEST_F(Polygons, ASquareIsClippedIntoTwoClockwiseTrianglesEitherWayRound) {
    std::vector<Vector3> ccw{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A counter-clockwise outline is walked backwards, so its indices descend; the clockwise one
    // below keeps its own order.
    EXPECT_EQ(Triangulate::Points(ccw), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    std::vector<Vector3> cw{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_LT(Triangulate::Area(cw), 0);
    EXPECT_EQ(Triangulate::Points(cw), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // Two points enclose nothing, and the result is empty rather than an error.
    EXPECT_TRUE(Triangulate::Points({ccw.data(), 2}).empty());
}

TEST_F(Polygons, AConcaveOutlineLeavesItsNotchUncovered) {
    std::vector<Vector3> l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    std::vector<int> tris = Triangulate::Points(l);
    ASSERT_EQ(tris.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        EXPECT_LT(Winding(l, tris, i), 0) << "clockwise";
        // Clockwise windings are negative, so subtracting adds each triangle's area. The total
        // must be 2 * 1 + 1 * 1 = 3, the L without its notch.
        area -= Winding(l, tris, i) / 2;
        Vector3 centre = (l[static_cast<size_t>(tris[i])] + l[static_cast<size_t>(tris[i + 1])] +
                          l[static_cast<size_t>(tris[i + 2])]) /
                         3;
        // A triangle filling the notch, such as (2, 1), (1, 2), (1, 1), has its centre at (4/3,
        // 4/3) and would be caught here.
        EXPECT_FALSE(centre.x > 1 && centre.y > 1) << "nothing in the notch";
    }
    EXPECT_FLOAT_EQ(area, 3);
}

TEST_F(Polygons, AStuckTriangulationFacesTheSameWayAsAFinishedOne) {
    // A bow tie crosses itself, so clipping gets stuck part way.
    std::vector<Vector3> bowTie{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}, {-1, 1, 0}};
    std::vector<int> tris = Triangulate::Points(bowTie);
    ASSERT_FALSE(tris.empty());
    // Five points finish as three triangles, nine indices; fewer means that clipping stopped
    // early.
    ASSERT_LT(tris.size(), 9u) << "incomplete";
    for (size_t i = 0; i < tris.size(); i += 3)
        EXPECT_LT(Winding(bowTie, tris, i), 0);
}

TEST_F(Polygons, CurvedEdgesAreSampledAndTheDetailIsKeptInRange) {
    PolyMesh& poly = Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    poly.SetIsCurve({true, false, false});
    poly.SetCurvePoints({{0.5f, -0.5f, 0}, {}, {}});
    // The detail is the step along the curve: 0, 0.3, 0.6 and 0.9 give four samples. The end point
    // is left to the next edge, so it isn't doubled.
    poly.SetCurveDetail(0.3f);
    std::vector<Vector3> edge = poly.GetEdgePoints();
    ASSERT_EQ(edge.size(), 6u) << "four for the curve, then two key points";
    EXPECT_EQ(edge[0], Vector3(0, 0, 0));
    EXPECT_LT(edge[2].y, 0) << "bent toward its curve point";
    poly.SetCurveDetail(0);
    // Zero is raised to 0.01, since a step of zero would never advance along the curve.
    EXPECT_FLOAT_EQ(poly.CurveDetail(), 0.01f);
    poly.SetCurveDetail(5);
    EXPECT_FLOAT_EQ(poly.CurveDetail(), 1);
}

TEST_F(Polygons, RebuildingDestroysOnlyItsOwnMeshAndPlanesConvert) {
    PolyMesh& poly = Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    auto& filter = *poly.Object().GetComponent<engine::MeshFilter>();
    // The Ref tells whether the mesh still exists without keeping it alive.
    engine::Ref<engine::Mesh> first = poly.BuiltMesh();
    poly.SetSpacePlane(SpacePlane::TopXZ);
    Step();
    EXPECT_FALSE(first) << "its own mesh is replaced";
    // The key point (1, 1, 0) lies on the ground plane as (1, 0, 1).
    EXPECT_EQ(filter.SharedMesh()->Vertices()[2], Vector3(1, 0, 1));
    engine::Mesh& given = engine::Mesh::Create("Given");
    filter.SetSharedMesh(&given);
    // Forces a rebuild while the filter holds a foreign mesh, which must survive even though it
    // gets replaced.
    poly.NotifyGeometryChange();
    Step();
    EXPECT_TRUE(engine::Ref<engine::Mesh>(given)) << "a mesh it did not build stays";
    engine::Mesh* current = filter.SharedMesh();
    poly.SetSpacePlane(SpacePlane::TopXZ);
    EXPECT_EQ(filter.SharedMesh(), current) << "the same plane rebuilds nothing";
    // The plane's second coordinate moves from y to z and the depth of 3 is dropped, so converting
    // back can't restore it.
    EXPECT_EQ(PolyMesh::ToPlanePoint({1, 2, 3}, SpacePlane::ForwardXY, SpacePlane::TopXZ), Vector3(1, 0, 2));
    EXPECT_EQ(PolyMesh::ToPlanePoint({1, 0, 2}, SpacePlane::TopXZ, SpacePlane::ForwardXY), Vector3(1, 2, 0));
}

TEST_F(Polygons, SegmentsMeetUnlessTheyShareAnEnd) {
    std::vector<Vector3> none;
    // These two lie on one line with a gap between them and still count as meeting.
    EXPECT_TRUE(PolyMesh::LinesIntersect(none, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0})) << "collinear";
    EXPECT_FALSE(PolyMesh::LinesIntersect(none, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}));
    EXPECT_TRUE(PolyMesh::LinesIntersect(none, {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}));
    // The lines through them cross at (1, 1), but the second segment starts at (0, 2) and runs
    // away from there.
    EXPECT_FALSE(PolyMesh::LinesIntersect(none, {0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {-1, 3, 0}));
    EXPECT_TRUE(PolyMesh::IsRightTurn(none, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}));

    // A diagonal of the unit square crosses no side of it; a line leaving the square crosses one.
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The diagonal touches the sides at its ends alone, and shared ends don't count.
    EXPECT_FALSE(PolyMesh::IntersectsExistingLines(square, {0, 0, 0}, {1, 1, 0}));
    // It leaves through the side x = 1 at (1, 0.5).
    EXPECT_TRUE(PolyMesh::IntersectsExistingLines(square, {0.5f, 0.5f, 0}, {2, 0.5f, 0}));
}

TEST_F(Polygons, TheOutlineReadsBackAndAMeshIsBuiltOnlyWhenThereIsNone) {
    PolyMesh& poly = Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(poly.KeyPoints().size(), 3u);
    EXPECT_EQ(poly.CurvePoints().size(), 3u);
    EXPECT_EQ(poly.IsCurve(), std::vector<bool>(3, false));
    auto& filter = *poly.Object().GetComponent<engine::MeshFilter>();
    engine::Mesh* built = filter.SharedMesh();
    ASSERT_NE(built, nullptr);
    poly.BuildMeshIfNeeded();
    EXPECT_EQ(filter.SharedMesh(), built) << "a mesh is there: nothing is built";
    filter.SetSharedMesh(nullptr);
    // No step is needed: the mesh is there as soon as the call returns.
    poly.BuildMeshIfNeeded();
    ASSERT_NE(filter.SharedMesh(), nullptr);
    EXPECT_EQ(filter.SharedMesh()->VertexCount(), 3);
}

} // namespace
} // namespace octolane
