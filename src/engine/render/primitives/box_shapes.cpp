/*
 * Builds boxes, rounded boxes, grid planes and wedges around the origin by handing corners or
 * vertex grids to a MeshBuilder, which settles the winding and then fills the mesh. Both kinds of
 * box walk the same face table, and each face gets its own vertices, so that normals and texture
 * coordinates need not agree across an edge.
 */
#include <algorithm>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/primitives/mesh_builder.h"
#include "engine/render/primitives/primitives.h"

namespace engine::Primitives {
namespace {

/// The six faces of a box: outward normal and the face's up; its right is normal x up.
struct Face {
    Vector3 normal;
    Vector3 up;
};
// Right comes from the cross product: for the first face, (0, 0, -1) x (0, 1, 0) gives (1, 0, 0).
constexpr Face Faces[6] = {
    {{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}},
};

/// Coordinates across one side of a rounded box: dense in the rounded bands, one step across the flat middle.
std::vector<float> RoundedSteps(float half, float radius, int segments) {
    // With half 1, radius 0.2 and 2 segments the steps are -1, -0.941, -0.8, 0.8, 0.941, 1: always
    // 2 * (segments + 1) of them. When the radius equals half, the two middle steps coincide, and
    // the builder drops the empty cells between them.
    std::vector<float> steps;
    for (int k = 0; k <= segments; ++k)
        steps.push_back(-half + radius - radius * std::cos(Mathf::Pi * 0.5f * static_cast<float>(k) / segments));
    for (int k = segments; k >= 0; --k)
        steps.push_back(half - radius + radius * std::cos(Mathf::Pi * 0.5f * static_cast<float>(k) / segments));
    return steps;
}

} // namespace

void Box(Mesh& mesh, Vector3 size) {
    MeshBuilder builder;
    Vector3 half = size * 0.5f;
    for (const Face& face : Faces) {
        Vector3 right = Vector3::Cross(face.normal, face.up);
        Vector3 center = Vector3::Scale(face.normal, half);
        Vector3 u = Vector3::Scale(right, half), v = Vector3::Scale(face.up, half);
        builder.AddFlatQuad(center - u - v, center - u + v, center + u + v, center + u - v, {0, 0}, {0, 1}, {1, 1},
                            {1, 0}, face.normal);
    }
    builder.Fill(mesh);
}

void RoundedBox(Mesh& mesh, Vector3 size, float radius, int segments) {
    Vector3 half = size * 0.5f;
    // The radius cannot pass the smallest half size, or the inner box below would turn inside out.
    radius = Mathf::Clamp(radius, 0.0f, Mathf::Min(half.x, Mathf::Min(half.y, half.z)));
    segments = std::max(segments, 1);
    if (radius <= 0.0f) {
        Box(mesh, size);
        return;
    }
    Vector3 inner = half - Vector3::One() * radius;
    MeshBuilder builder;
    for (const Face& face : Faces) {
        Vector3 right = Vector3::Cross(face.normal, face.up);
        // Each axis has a single nonzero component, so the dot product picks that half size; the
        // absolute value is for axes that point the negative way.
        float halfRight = std::fabs(Vector3::Dot(right, half)), halfUp = std::fabs(Vector3::Dot(face.up, half));
        float halfOut = std::fabs(Vector3::Dot(face.normal, half));
        std::vector<float> across = RoundedSteps(halfRight, radius, segments);
        std::vector<float> along = RoundedSteps(halfUp, radius, segments);
        int first = -1;
        // Up is the outer loop and right the inner, which makes the rows and columns that AddGrid
        // is told of below.
        for (float y : along)
            for (float x : across) {
                // A point of the flat face, pulled onto the rounded surface around the inner box.
                Vector3 flat = right * x + face.up * y + face.normal * halfOut;
                // Clamping to the inner box gives the nearest point in it, and the surface lies
                // one radius from there. With half 1 and radius 0.2, the flat point (0.941, 0.8,
                // -1) has the core (0.8, 0.8, -0.8) and lands at about (0.915, 0.8, -0.963).
                Vector3 core = Vector3::Min(Vector3::Max(flat, -inner), inner);
                Vector3 normal = (flat - core).Normalized();
                if (normal.SqrMagnitude() == 0) normal = face.normal;
                // The divisors are above zero, as a positive radius after the clamp means that
                // every half size is positive.
                Vector2 uv{(x + halfRight) / (2 * halfRight), (y + halfUp) / (2 * halfUp)};
                int index = builder.AddVertex(core + normal * radius, normal, uv);
                if (first < 0) first = index;
            }
        builder.AddGrid(first, static_cast<int>(along.size()), static_cast<int>(across.size()));
    }
    builder.Fill(mesh);
}

// A grid of cells x cells needs one more vertex each way: 2 cells across a width of 10 put columns
// at -5, 0 and 5.
void Plane(Mesh& mesh, Vector2 size, int cells) {
    cells = std::max(cells, 1);
    MeshBuilder builder;
    int first = -1;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            float u = static_cast<float>(column) / cells, v = static_cast<float>(row) / cells;
            int index = builder.AddVertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Vector3::Up(), {u, v});
            if (first < 0) first = index;
        }
    builder.AddGrid(first, cells + 1, cells + 1);
    builder.Fill(mesh);
}

// The full height stands at +z and slopes down to the bottom edge at -z.
void Wedge(Mesh& mesh, Vector3 size) {
    Vector3 h = size * 0.5f;
    MeshBuilder builder;
    Vector3 frontLeft{-h.x, -h.y, -h.z}, frontRight{h.x, -h.y, -h.z};
    Vector3 backLeft{-h.x, -h.y, h.z}, backRight{h.x, -h.y, h.z};
    Vector3 topLeft{-h.x, h.y, h.z}, topRight{h.x, h.y, h.z};
    builder.AddFlatQuad(frontLeft, backLeft, backRight, frontRight, {0, 0}, {0, 1}, {1, 1}, {1, 0}, Vector3::Down());
    builder.AddFlatQuad(backRight, topRight, topLeft, backLeft, {0, 0}, {0, 1}, {1, 1}, {1, 0}, Vector3::Forward());
    // The hint is square to the slope, whose direction is (0, size.y, size.z): the two products
    // cancel. It points up and toward -z.
    builder.AddFlatQuad(frontLeft, topLeft, topRight, frontRight, {0, 0}, {0, 1}, {1, 1}, {1, 0},
                        Vector3{0, size.z, -size.y});
    // On both sides u runs left to right as seen from outside, so the front corner has u = 1 here
    // and 0 on the right.
    builder.AddFlatTriangle(frontLeft, backLeft, topLeft, {1, 0}, {0, 0}, {0, 1}, Vector3::Left());
    builder.AddFlatTriangle(frontRight, backRight, topRight, {0, 0}, {1, 0}, {1, 1}, Vector3::Right());
    builder.Fill(mesh);
}

} // namespace engine::Primitives
