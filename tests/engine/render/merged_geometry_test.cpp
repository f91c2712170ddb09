/*
 * Checks the mesh that merges many drawn items into one. Items are added once as members, then a
 * pass begins, names the members it shows, and asks for the merged mesh. The tests look at when
 * that mesh is refilled, by its version and its triangles, and at whether a larger pass allocates
 * memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/pipeline/merged_geometry.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/resources/mesh.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

class Merged : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = &Mesh::Create("Box");
        Primitives::Box(*box);
    }
    DrawItem BoxAt(Vector3 position) const {
        DrawItem item;
        item.mesh = box;
        item.localToWorld = Matrix4x4::Translate(position);
        return item;
    }
    /// Whether every triangle of the mesh lies in the half of space where x has the sign given.
    static bool AllOnSide(const Mesh& mesh, float sign) {
        // The product is positive only when x has the given sign: x = -5 with sign -1 gives 5 and
        // passes. A vertex at x = 0 fails, and a mesh without triangles passes, so the callers
        // check the triangle count as well.
        for (int index : mesh.GetTriangles(0))
            if (mesh.Vertices()[static_cast<size_t>(index)].x * sign <= 0) return false;
        return true;
    }

    Mesh* box = nullptr;
};

TEST_F(Merged, APassThatShowsWhatTheLastShowedLeavesTheMeshAsItWasAndAChangeRefillsIt) {
    MergedGeometry merged(false);
    int left = merged.Add(BoxAt({-2, 0, 0}));
    int right = merged.Add(BoxAt({2, 0, 0}));
    merged.BeginPass();
    merged.Show(left);
    merged.Show(right);
    Mesh& mesh = merged.ShownMesh("Merged");
    EXPECT_EQ(mesh.TriangleCount(), 2 * box->TriangleCount());
    const uint64_t version = mesh.Version();

    merged.BeginPass();
    merged.Show(left);
    merged.Show(right);
    EXPECT_EQ(merged.ShownMesh("Merged").Version(), version) << "nothing to upload again";

    merged.BeginPass();
    merged.Show(right);
    EXPECT_EQ(merged.ShownMesh("Merged").TriangleCount(), box->TriangleCount());
    // The reference from the first pass is read again here: refilling changes the same mesh object
    // and does not hand out a new one.
    EXPECT_TRUE(AllOnSide(mesh, 1)) << "only the box on the right";

    // The right box leaves and another takes its place on the left: the same member shown, other triangles.
    merged.Remove(right);
    int moved = merged.Add(BoxAt({-5, 0, 0}));
    // A removed member's number is given to the next one added. The list of shown numbers is then
    // the same as in the last pass, so comparing numbers alone would keep the old triangles.
    EXPECT_EQ(moved, right);
    merged.BeginPass();
    merged.Show(moved);
    EXPECT_EQ(merged.ShownMesh("Merged").TriangleCount(), box->TriangleCount());
    EXPECT_TRUE(AllOnSide(mesh, -1)) << "the box that came, not the one that left";
}

TEST_F(Merged, APassThatShowsMoreThanAnyBeforeAllocatesNothing) {
    constexpr int Boxes = 40;
    MergedGeometry merged(true);
    std::vector<int> members;
    members.reserve(Boxes);
    for (int i = 0; i < Boxes; ++i)
        members.push_back(merged.Add(BoxAt({static_cast<float>(i), 0, 0})));
    merged.BeginPass();
    // The first pass shows one member of forty, so room sized by what has been shown so far would
    // have to grow in the next pass.
    merged.Show(members.front());
    merged.ShownMesh("Merged");

    // Counting starts after the members are added and one pass is done, so only the cost of the
    // larger pass is measured.
    CountedAllocations counted;
    merged.BeginPass();
    for (int member : members)
        merged.Show(member);
    EXPECT_EQ(merged.ShownMesh("Merged").TriangleCount(), 40 * box->TriangleCount());
    EXPECT_EQ(counted.Count(), 0);
}

} // namespace
} // namespace engine::testing
