/*
 * Builds a box from parallel per-face tables. Vertices, normals and texture coordinates come in
 * the same face order, four entries to a face, and the triangles index them by that layout. Faces
 * do not share vertices, so each keeps a flat normal and its own texture coordinates. A change to
 * the order of one table must be made in the others too.
 */
#include "graphics/meshes/cube_mesh_util.h"

#include <array>

#include "engine/render/resources/mesh.h"

namespace octolane::CubeMeshUtil {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int Faces = 6;
constexpr int FaceCorners = 4;

/// The corners of each face, by corner number c0..c7.
constexpr std::array<std::array<int, FaceCorners>, Faces> FaceCornerIndices{{
    {0, 1, 2, 3},
    {7, 4, 0, 3},
    {4, 5, 1, 0},
    {6, 7, 3, 2},
    {5, 6, 2, 1},
    {7, 6, 5, 4},
}};

// In the face order of FaceCornerIndices: face 0 is the one at -y, face 5 the one at +y.
constexpr std::array<Vector3, Faces> FaceNormals{{{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};

} // namespace

std::vector<Vector3> GetVertices(float width, float height, float length) {
    // Halved so that the box is centred on the origin; a length of 4 spans x from -2 to 2.
    float x = length / 2;
    float y = width / 2;
    float z = height / 2;
    const std::array<Vector3, 8> corners{
        {{-x, -y, z}, {x, -y, z}, {x, -y, -z}, {-x, -y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}}};
    std::vector<Vector3> vertices;
    for (const auto& face : FaceCornerIndices)
        for (int corner : face)
            vertices.push_back(corners[static_cast<size_t>(corner)]);
    return vertices;
}

std::vector<Vector3> GetNormals() {
    std::vector<Vector3> normals;
    for (const Vector3& normal : FaceNormals)
        normals.insert(normals.end(), FaceCorners, normal);
    return normals;
}

std::vector<Vector2> GetUVsMap(float widthTiling, float heightTiling, float lengthTiling) {
    // Each face's tiling across and up, in face order.
    const std::array<Vector2, Faces> tiling{{{widthTiling, lengthTiling},
                                             {lengthTiling, heightTiling},
                                             {widthTiling, heightTiling},
                                             {widthTiling, heightTiling},
                                             {lengthTiling, heightTiling},
                                             {widthTiling, lengthTiling}}};
    std::vector<Vector2> uvs;
    for (const Vector2& t : tiling) {
        // Same corner order as in FaceCornerIndices; tiling (2, 3) gives (2, 3), (0, 3), (0, 0),
        // (2, 0).
        for (Vector2 corner : {Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)})
            uvs.push_back(Mul(corner, t.x, t.y));
    }
    return uvs;
}

std::vector<int> GetTriangles() {
    std::vector<int> indices;
    for (int face = 0; face < Faces; ++face) {
        int b = FaceCorners * face;
        // The two triangles share the diagonal from the second corner to the fourth; face 1 gives
        // 7, 5, 4 and 7, 6, 5.
        indices.insert(indices.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
    }
    return indices;
}

void MakeCubeMesh(engine::Mesh& mesh, float width, float height, float length, float widthTiling, float heightTiling,
                  float lengthTiling) {
    // Old indices go first, since a refilled mesh may get fewer vertices than they refer to.
    mesh.SetTriangles(std::span<const int>{}, 0, false);
    mesh.SetVertices(GetVertices(width, height, length));
    mesh.SetNormals(GetNormals());
    mesh.SetUvs(GetUVsMap(widthTiling, heightTiling, lengthTiling));
    mesh.SetTriangles(GetTriangles());
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

Vector2 Mul(Vector2 self, float x, float y) { return {self.x * x, self.y * y}; }

} // namespace octolane::CubeMeshUtil
