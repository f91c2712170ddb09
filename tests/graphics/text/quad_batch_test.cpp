/*
 * Checks a batch of quads stored as four vertices each: layout, scaling, edits by quad index, and
 * conversion to a mesh. A batch can work directly on vertex data owned by the caller, so edits
 * show there at once, while Duplicate separates the two. Quad n starts at vertex 4n, which is how
 * the tests pick the vertices to compare.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/mesh.h"
#include "graphics/text/quad_batch.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class QuadBatches : public engine::testing::EngineTest {
protected:
    /// One quad at (1, 2) of 3 by 4.
    QuadBatch OneQuad() {
        QuadBatch batch;
        batch.setSize(1);
        // The z of 9 doesn't reach the vertices: they keep the 0 they had from setSize.
        batch.setQuad(0, {1, 2, 9}, {3, 4}, {0, 1}, {1, 0}, Color::Red());
        return batch;
    }
    static std::vector<Vector3> Corners(const QuadBatch& batch) { return batch.GetVertexBatch().vertices; }
};

TEST_F(QuadBatches, AQuadIsLaidOutFromItsCornerAndKeepsZ) {
    QuadBatch batch = OneQuad();
    EXPECT_EQ(Corners(batch), (std::vector<Vector3>{{1, 2, 0}, {1, 6, 0}, {4, 6, 0}, {4, 2, 0}}));
    // The two texture points belong to corners 0 and 2. Corner 1 takes u from the first and v from
    // the second, giving (0, 0), and corner 3 the reverse, giving (1, 1).
    EXPECT_EQ(batch.GetVertexBatch().uvs[1], Vector2(0, 0));
    EXPECT_EQ(batch.GetVertexBatch().uvs[3], Vector2(1, 1));
    EXPECT_EQ(batch.getBounds(), Rect(1, 2, 3, 4));
    EXPECT_EQ(batch.getBounds(0, 0), Rect());
}

TEST_F(QuadBatches, ScalingMovesEachSideOutByTheQuadsSize) {
    QuadBatch batch = OneQuad();
    batch.scale(1.5f);
    // Each side moves out by half the size, the 0.5 above 1: 3 wide gives 1 - 1.5 = -0.5 and 4 +
    // 1.5 = 5.5, so the width doubles to 6.
    EXPECT_EQ(Corners(batch), (std::vector<Vector3>{{-0.5f, 0, 0}, {-0.5f, 8, 0}, {5.5f, 8, 0}, {5.5f, 0, 0}}));
    batch.scale(0, 1, 1);
    EXPECT_EQ(batch.getBounds(), Rect(-0.5f, 0, 6, 8)) << "1 leaves it alone";
}

TEST_F(QuadBatches, EditsWorkInPlaceOnASharedBatch) {
    auto shared = std::make_shared<VertexBatch>();
    QuadBatch batch(shared);
    batch.setSize(2);
    batch.setQuad(1, {-1.7f, 1.7f, 0}, {1, 1}, {0, 1}, {1, 0}, Color::White());
    EXPECT_EQ(shared->Count(), 8) << "the caller's batch itself";
    std::vector<Vector2> before = shared->uvs;
    batch.flipUvs(1);
    EXPECT_NE(shared->uvs, before);
    batch.flipUvs(1);
    EXPECT_EQ(shared->uvs, before);
    batch.alignVerticesOnIntegers();
    // Alignment drops the fraction toward zero: -1.7 becomes -1, where rounding down would give
    // -2.
    EXPECT_EQ(shared->vertices[4], Vector3(-1, 1, 0));
    batch.setAlpha(1, 1, 0.25f);
    EXPECT_FLOAT_EQ(shared->colors[7].a, 0.25f);
    EXPECT_FLOAT_EQ(shared->colors[3].a, 0) << "the zeroed first quad untouched";
    QuadBatch copy = batch.Duplicate();
    copy.translate({1, 0, 0});
    EXPECT_EQ(shared->vertices[4], Vector3(-1, 1, 0)) << "a duplicate is apart";
    batch.setSize(1);
    EXPECT_EQ(shared->Count(), 4);
}

TEST_F(QuadBatches, AMeshTakesWholeQuadsAndIsRefilledInPlace) {
    QuadBatch batch = OneQuad();
    // This size counts vertices, not quads. Six make one whole quad and two spare vertices, so the
    // mesh has 6 vertices but triangles for one quad.
    batch.GetVertexBatch().setSize(6);
    engine::Mesh* mesh = batch.CreateMesh(nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 6);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    QuadBatch two;
    two.setSize(2);
    EXPECT_EQ(two.CreateMesh(mesh), mesh);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 12u);
    EXPECT_EQ(QuadBatch().CreateMesh(mesh), nullptr);
    EXPECT_EQ(mesh->VertexCount(), 8) << "an empty batch leaves the mesh to reuse alone";
}

TEST_F(QuadBatches, ScrambleAndLerpMoveWholeQuads) {
    QuadBatch batch = OneQuad();
    QuadBatch target = batch.Duplicate();
    target.translate({2, 0, 0});
    // A factor of 2 acts as 1: the quad stops at x = 3 instead of running on to 5.
    batch.lerpGeometry(target, 2);
    EXPECT_EQ(batch.getBounds(), Rect(3, 2, 3, 4)) << "the factor is clamped";
    batch.scramble({1, 1, 0});
    // The size is unchanged because all four corners of a quad shift together, by at most 1 along
    // x.
    EXPECT_EQ(batch.getBounds().Size(), Vector2(3, 4));
    EXPECT_NEAR(batch.getBounds().x, 3, 1);
}

} // namespace
} // namespace octolane
