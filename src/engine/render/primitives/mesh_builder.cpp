/*
 * Collects vertices in three arrays that grow in step, and triangles as indices into them, then
 * copies the lot into a mesh. Every triangle passes through AddTriangle, the one place where empty
 * ones are dropped and winding is set, so vertices must be added before the triangles that use
 * them.
 */
#include "engine/render/primitives/mesh_builder.h"

#include <utility>

namespace engine {
namespace {

// Compared with the squared length of the cross product, so it drops triangles whose doubled area
// is below 1e-7.
constexpr float NoArea = 1e-14f;

} // namespace

int MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<int>(positions.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c, Vector3 outward) {
    Vector3 cross = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (cross.SqrMagnitude() < NoArea) return;
    // Clockwise seen from the front in a left-handed space: (b - a) x (c - a) points toward the viewer.
    if (Vector3::Dot(cross, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(int a, int b, int c, int d, Vector3 outward) {
    // The halves are judged separately, so a quad with two corners in one spot still keeps one
    // triangle.
    AddTriangle(a, b, c, outward);
    AddTriangle(a, c, d, outward);
}

void MeshBuilder::AddFlatQuad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector2 uv0, Vector2 uv1, Vector2 uv2,
                              Vector2 uv3, Vector3 outward) {
    // Summing both halves weights them by area and leaves a normal even when one half is empty.
    Vector3 normal = (Vector3::Cross(p1 - p0, p2 - p0) + Vector3::Cross(p2 - p0, p3 - p0)).Normalized();
    if (Vector3::Dot(normal, outward) < 0) normal = -normal;
    int a = AddVertex(p0, normal, uv0), b = AddVertex(p1, normal, uv1);
    int c = AddVertex(p2, normal, uv2), d = AddVertex(p3, normal, uv3);
    AddQuad(a, b, c, d, normal);
}

void MeshBuilder::AddFlatTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Vector2 uv0, Vector2 uv1, Vector2 uv2,
                                  Vector3 outward) {
    Vector3 normal = Vector3::Cross(p1 - p0, p2 - p0).Normalized();
    if (Vector3::Dot(normal, outward) < 0) normal = -normal;
    // C++ does not fix the order of these three calls, but each index still goes with its own
    // corner.
    AddTriangle(AddVertex(p0, normal, uv0), AddVertex(p1, normal, uv1), AddVertex(p2, normal, uv2), normal);
}

void MeshBuilder::AddGrid(int first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            // With first 0 and 3 columns, row 1 and column 0 give 3, 4, 7, 6, going round the
            // cell.
            int a = first + row * columns + column, b = a + 1, c = a + columns + 1, d = a + columns;
            Vector3 outward = normals[a] + normals[b] + normals[c] + normals[d];
            AddQuad(a, b, c, d, outward);
        }
}

void MeshBuilder::Fill(Mesh& mesh) const {
    // Clearing first keeps old triangles from meeting the new vertices.
    mesh.Clear(false);
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices);
}

} // namespace engine
