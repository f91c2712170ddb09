#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/mesh.h"

namespace engine {

/// Gathers the vertices and triangles of a primitive and fills a mesh with them. Every triangle is wound clockwise
/// as seen from the side its outward hint points to, so shapes need not reason about winding; triangles of no area
/// (the poles of a sphere) are left out.
class MeshBuilder {
public:
    int AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    /// A triangle of existing vertices, facing the hint.
    void AddTriangle(int a, int b, int c, Vector3 outward);
    /// Four existing vertices that go round a quad, facing the hint.
    void AddQuad(int a, int b, int c, int d, Vector3 outward);
    /// A flat quad of its own four vertices, its normal from its geometry (turned to the hint).
    void AddFlatQuad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector2 uv3,
                     Vector3 outward);
    void AddFlatTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector3 outward);

    /// Cells between rows x columns vertices added one after the other (row by row); each cell faces along the
    /// normals of its vertices.
    void AddGrid(int firstVertex, int rows, int columns);
    Vector3 Position(int vertex) const { return positions[static_cast<size_t>(vertex)]; }

    void Fill(Mesh& mesh) const;

private:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
};

} // namespace engine
