/*
 * Checks the geometry of the generated shapes: normals, winding, UVs, bounds, triangle counts and
 * the simpler mesh a rounded box uses to cast its shadow. A table pairs each shape with a function
 * that fills a mesh and the bounds it should have, and one test runs the same checks over the
 * whole table. The rounded box tests go through the shape component instead, and look at how the
 * number of steps is limited and when a separate shadow caster exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/primitives/primitives.h"
#include "engine/render/primitives/shape.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

// Inside this namespace the name hides the engine's own Shape component, which is why the fixture
// below writes engine::Shape in full.
struct Shape {
    std::string name;
    std::function<void(Mesh&)> fill;
    Vector3 size;       ///< Of the bounds.
    bool convex = true; ///< Every face then looks away from the centre as well.
};

// Runs clockwise from the tip and spans -1 to 1 in both directions, so an extrusion of it measures
// 2 by 2 by its depth. The outline turns inwards at the two points where x is 0.4 and -0.4 and y
// is 0.
const Vector2 Arrow[] = {{0, 1}, {1, 0}, {0.4f, 0}, {0.4f, -1}, {-0.4f, -1}, {-0.4f, 0}, {-1, 0}}; // concave

// The sizes follow from the arguments: a torus of radii 1 and 0.25 is 2 x (1 + 0.25) = 2.5 across
// and 0.5 high, and a capsule's height of 3 includes its round ends. The torus and the arrow are
// marked as not convex because some of their faces look towards the middle, and the plane because
// its centre lies in its own surface.
std::vector<Shape> Shapes() {
    return {
        {"box", [](Mesh& m) { Primitives::Box(m, {1, 2, 3}); }, {1, 2, 3}},
        {"rounded box", [](Mesh& m) { Primitives::RoundedBox(m, {2, 1, 1}, 0.25f, 3); }, {2, 1, 1}},
        {"bevelled box", [](Mesh& m) { Primitives::RoundedBox(m, {2, 1, 1}, 0.25f, 1); }, {2, 1, 1}},
        {"sphere", [](Mesh& m) { Primitives::Sphere(m, 0.5f); }, {1, 1, 1}},
        {"capsule", [](Mesh& m) { Primitives::Capsule(m, 0.5f, 3); }, {1, 3, 1}},
        {"cylinder", [](Mesh& m) { Primitives::Cylinder(m, 0.5f, 2); }, {1, 2, 1}},
        {"cone", [](Mesh& m) { Primitives::Cone(m, 1, 2); }, {2, 2, 2}},
        {"torus", [](Mesh& m) { Primitives::Torus(m, 1, 0.25f); }, {2.5f, 0.5f, 2.5f}, false},
        {"plane", [](Mesh& m) { Primitives::Plane(m, {4, 2}, 3); }, {4, 0, 2}, false},
        {"wedge", [](Mesh& m) { Primitives::Wedge(m, {1, 1, 2}); }, {1, 1, 2}},
        {"extrusion", [](Mesh& m) { Primitives::Extrusion(m, Arrow, 0.5f); }, {2, 2, 0.5f}, false},
        {"bevelled extrusion", [](Mesh& m) { Primitives::Extrusion(m, Arrow, 0.5f, 0.1f); }, {2, 2, 0.5f}, false},
    };
}

class Primitive : public EngineTest {
protected:
    /// The shared mesh of a rounded box shape.
    static Mesh& RoundedBoxMesh(float radius, int segments, Vector3 size = Vector3::One()) {
        // Goes through the component and not through Primitives::RoundedBox, so an odd step count
        // such as 0 or 16 takes the same way as one set on an object in a scene.
        SceneObject& object = SceneObject::Create("Bevelled");
        engine::Shape& shape = object.AddComponent<engine::Shape>();
        shape.kind = ShapeKind::RoundedBox;
        shape.size = size;
        shape.radius = radius;
        shape.segments = segments;
        return shape.SharedMesh();
    }
};

// Clockwise seen from outside means each triangle's (b - a) x (c - a) points the way its vertices' normals do, and
// away from the inside of the shape.
TEST_F(Primitive, EveryShapeHasUnitNormalsClockwiseFrontFacesUvsInRangeAndItsBounds) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        Mesh& mesh = Mesh::Create(shape.name);
        shape.fill(mesh);
        ASSERT_GT(mesh.TriangleCount(), 0);
        // The loops below use these indices to reach into the vertices and normals without a check
        // of their own, so the test stops here, and at the two size checks that follow, if they do
        // not fit.
        ASSERT_TRUE(mesh.IndicesInRange());
        ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size());
        ASSERT_EQ(mesh.Uvs().size(), mesh.Vertices().size());
        EXPECT_EQ(mesh.GetBounds().Size(), shape.size);
        for (const Vector3& n : mesh.Normals())
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        for (const Vector2& uv : mesh.Uvs()) {
            EXPECT_TRUE(uv.x >= -1e-5f && uv.x <= 1 + 1e-5f && uv.y >= -1e-5f && uv.y <= 1 + 1e-5f);
        }
        const std::vector<int>& indices = mesh.GetTriangles(0);
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        int backwards = 0, inward = 0;
        Vector3 center; // the mean of the vertices lies inside a convex shape, off every face
        for (const Vector3& p : v)
            center += p / static_cast<float>(v.size());
        for (size_t i = 0; i < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // The sum of the three normals is used because on a rounded surface a single one leans
            // away from the face. A triangle with no area has a zero cross product, so it counts
            // as backwards too.
            if (Vector3::Dot(face, n[a] + n[b] + n[c]) <= 0) ++backwards;
            // Compares the face's direction with the way from the centre to the middle of the
            // triangle. This catches a shape that is turned inside out as a whole, normals
            // included, which the check above would accept.
            if (shape.convex && Vector3::Dot(face, (v[a] + v[b] + v[c]) / 3.0f - center) <= 0) ++inward;
        }
        EXPECT_EQ(backwards, 0);
        EXPECT_EQ(inward, 0);
    }
}

TEST_F(Primitive, TheBoxsFrontFaceIsClockwiseSeenFromTheFrontAndItsUvOriginIsBottomLeft) {
    Mesh& mesh = Mesh::Create();
    Primitives::Box(mesh);
    const auto& v = mesh.Vertices();
    const auto& uv = mesh.Uvs();
    const std::vector<int>& indices = mesh.GetTriangles(0);
    bool found = false;
    for (size_t i = 0; i < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (mesh.Normals()[a] != Vector3::Back()) continue;
        // Seen from -z with x to the right: clockwise means the signed area in x-y is negative.
        float area = Vector2::Cross(v[b].XY() - v[a].XY(), v[c].XY() - v[a].XY());
        // With bottom left, top left and top right of a unit square, the edges are (0, 1) and (1,
        // 1), and their cross product is 0 x 1 - 1 x 1 = -1: clockwise.
        EXPECT_LT(area, 0);
        for (int k : {a, b, c})
            if (v[k].x < 0 && v[k].y < 0) EXPECT_EQ(uv[k], Vector2(0, 0));
        found = true;
    }
    // Without this the test would pass on a box that has no face towards -z, since the checks in
    // the loop would never run.
    EXPECT_TRUE(found);
}

// The steps are held between 1 and 6. Asking for 16 gives 2 x 6 + 1 = 13 cells a side and 12 x 13
// x 13 = 2028 triangles over the six faces, and asking for 0 gives the same 108 as asking for 1.
TEST_F(Primitive, ARoundedBoxShapeTakesAsFewStepsAsItAsksForAndNoMoreThanSix) {
    // Each face is a grid of 2 x steps + 1 cells a side, two triangles a cell.
    const struct {
        int segments;
        int triangles;
    } cases[] = {{1, 12 * 3 * 3}, {2, 12 * 5 * 5}, {3, 12 * 7 * 7}, {16, 12 * 13 * 13}, {0, 12 * 3 * 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segments);
        EXPECT_EQ(RoundedBoxMesh(0.05f, c.segments).TriangleCount(), c.triangles);
    }
}

// The caster may only use vertices the box already has, so its step count must divide the box's.
// Six steps can be thinned to one, two or three; for the wide bevel three is the fewest accepted,
// which gives 12 x 7 x 7 = 588 triangles. Three steps can only be thinned to one, too coarse for
// that bevel, so the box casts its own shadow. A thin bevel makes do with one step.
TEST_F(Primitive, ARoundedBoxCastsItsShadowInTheFewestStepsThatKeepItsOutlineAndMakesNoVertexOfItsOwn) {
    const struct {
        const char* name;
        float radius;
        int segments;
        int casterTriangles; ///< 0 for none: the box casts its own shadow.
    } cases[] = {
        {"a thin bevel in one step", 0.05f, 2, 12 * 3 * 3},
        {"a car's body", 0.22f, 4, 12 * 3 * 3},
        {"a wide bevel, in steps that only three divide", 0.5f, 6, 12 * 7 * 7},
        {"a wide bevel, in steps that nothing fewer divides", 0.5f, 3, 0},
        {"already in one step", 0.05f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh& mesh = RoundedBoxMesh(c.radius, c.segments, {2, 1.5f, 1.2f});
        Mesh& caster = mesh.Caster();
        if (c.casterTriangles == 0) {
            // A mesh without a separate caster returns itself, so callers need not handle a
            // missing one.
            EXPECT_EQ(&caster, &mesh);
            continue;
        }
        ASSERT_NE(&caster, &mesh);
        EXPECT_EQ(caster.TriangleCount(), c.casterTriangles);
        // A caster that stood out of the box anywhere would shadow the box's own lit faces.
        for (const Vector3& corner : caster.Vertices())
            EXPECT_TRUE(std::any_of(mesh.Vertices().begin(), mesh.Vertices().end(),
                                    [&](const Vector3& own) { return (own - corner).SqrMagnitude() < 1e-10f; }))
                << corner.x << " " << corner.y << " " << corner.z;
    }
}

TEST_F(Primitive, AMeshRefilledCastsItsOwnShadowAgain) {
    Mesh& mesh = RoundedBoxMesh(0.05f, 3);
    ASSERT_NE(&mesh.Caster(), &mesh);
    std::vector<Vector3> moved = mesh.Vertices();
    // One vertex moves while the count stays the same. The caster was made for the old outline, so
    // setting vertices has to drop it even though the triangle list still fits.
    moved[0] += Vector3::Up();
    mesh.SetVertices(moved);
    EXPECT_EQ(&mesh.Caster(), &mesh);
}

} // namespace
} // namespace engine::testing
