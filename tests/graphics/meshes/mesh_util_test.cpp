/*
 * Builds quads, planes, nine-patches and boxes at small sizes and compares their vertex and index
 * lists with values worked out by hand. The exact vertex order is part of what is checked, because
 * colours, UVs and later resizing all address vertices by index. Passing an existing mesh refills
 * it, while passing null makes a new one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/resources/mesh.h"
#include "graphics/meshes/mesh_util.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

class MeshBuilders : public engine::testing::EngineTest {};

TEST_F(MeshBuilders, AQuadExtendsTowardItsAlignmentAndFacesTheCamera) {
    Mesh& quad = MeshUtil::CreateQuad(nullptr, 2, 1, QuadAlignment::RightCenter, Color::Red(), Color::Green(),
                                      Color::Blue(), Color::White());
    // Vertices run top right, bottom right, top left, bottom left. The colour arguments go top
    // left, top right, bottom left, bottom right, so the two orders must not be confused.
    EXPECT_EQ(quad.Vertices(), (std::vector<Vector3>{{2, 0.5f, 0}, {2, -0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}}));
    EXPECT_EQ(quad.Colors()[0], Color::Green()) << "top right first";
    EXPECT_EQ(quad.Colors()[1], Color::White());
    EXPECT_EQ(quad.Colors()[3], Color::Blue());
    // No named alignment is expected to have the value 12, so this takes the fallback path.
    Mesh& again = MeshUtil::CreateQuad(&quad, 4, 4, static_cast<QuadAlignment>(12), Color::Red(), Color::Red(),
                                       Color::Red(), Color::Red());
    EXPECT_EQ(&again, &quad) << "refilled, not replaced";
    EXPECT_EQ(quad.Vertices(), std::vector<Vector3>(4, Vector3::Zero())) << "an unknown alignment has no size";
}

TEST_F(MeshBuilders, APlaneGoesRowByRowFromTheBottom) {
    Mesh& plane = MeshUtil::CreatePlane(nullptr, 4, 2, 1, 1);
    EXPECT_EQ(plane.Vertices(), (std::vector<Vector3>{{-2, -1, 0}, {2, -1, 0}, {-2, 1, 0}, {2, 1, 0}}));
    EXPECT_EQ(plane.GetTriangles(0), (std::vector<int>{0, 2, 1, 2, 3, 1}));
    // 3 * 2 cells of two triangles each need 36 indices.
    EXPECT_EQ(MeshUtil::CreatePlane(nullptr, 1, 1, 3, 2).GetTriangles(0).size(), 36u);
}

TEST_F(MeshBuilders, ANinePatchKeepsItsBordersAndMapsItsTexture) {
    Mesh& patch = MeshUtil::CreateNinePatch(nullptr, 10, 6);
    // A grid of 3 * 3 cells with six indices each makes 54.
    EXPECT_EQ(patch.GetTriangles(0).size(), 54u);
    MeshUtil::SetNinePatchXYs(patch, 10, 6, 1, 2, 1, 2, QuadAlignment::Center);
    MeshUtil::SetNinePatchUVs(patch, 0.1f, 0.2f, 0.3f, 0.25f);
    // The borders are given as left 1, right 2, top 1, bottom 2. Across a width of 10 the columns
    // are -5, -5 + 1, 5 - 2 and 5, and the rows follow the same way from a height of 6.
    const float columns[] = {-5, -4, 3, 5};
    const float rows[] = {-3, -1, 2, 3};
    const float us[] = {0, 0.1f, 0.8f, 1};
    const float vs[] = {0, 0.25f, 0.7f, 1};
    for (size_t row = 0; row < 4; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            // Rows start at the bottom: row 1, column 2 is vertex 6, at (3, -1).
            const size_t i = 4 * row + column;
            EXPECT_EQ(patch.Vertices()[i], Vector3(columns[column], rows[row], 0));
            EXPECT_EQ(patch.Uvs()[i], Vector2(us[column], vs[row]));
        }
    }
    MeshUtil::SetNinePatchXYs(patch, 10, 6, 1, 2, 1, 2, QuadAlignment::TopRight);
    // The corner that was at (-5, -3) when centred is now the origin.
    EXPECT_EQ(patch.Vertices()[0], Vector3(0, 0, 0)) << "pushed toward the top right";
}

TEST_F(MeshBuilders, ABoxHasLengthAlongXWidthAlongYAndHeightAlongZ) {
    Mesh& cube = MeshUtil::CreateCube(nullptr, 1, 2, 3, 1, 1, 1);
    // Six faces with four vertices each: corners are not shared between faces.
    EXPECT_EQ(cube.VertexCount(), 24);
    EXPECT_EQ(cube.GetTriangles(0).size(), 36u);
    // The size arguments 1, 2, 3 end up along y, z and x in that order, as the half extents show.
    EXPECT_EQ(cube.GetBounds().Min(), Vector3(-1.5f, -0.5f, -1));
    EXPECT_EQ(cube.GetBounds().Max(), Vector3(1.5f, 0.5f, 1));
    MeshUtil::SetMeshColor(cube, Color::Red());
    EXPECT_EQ(cube.Colors(), std::vector<Color>(24, Color::Red()));
}

} // namespace
} // namespace octolane
