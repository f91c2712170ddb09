/*
 * Turns a flat outline into a solid centred on z = 0: two triangulated caps joined by bands of
 * quads, three bands when there is a bevel and one when not. The outline is first made
 * counter-clockwise, which the ear cutting, the inset and the outward directions all depend on.
 * Rings keep the same number and order of points throughout, so that point i of one ring joins
 * point i of the next.
 */
#include <algorithm>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/primitives/mesh_builder.h"
#include "engine/render/primitives/primitives.h"

namespace engine::Primitives {
namespace {

// Positive for a counter-clockwise outline, negative for a clockwise one: the unit square (0,0),
// (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so it too keeps an ear
// from being cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Vector2::Cross(b - a, p - a), d2 = Vector2::Cross(c - b, p - b), d3 = Vector2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

/// Triangles of a counter-clockwise polygon, concave or not, by cutting off ears.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> remaining(polygon.size());
    for (size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = static_cast<int>(i);
    std::vector<int> triangles;
    // Every round either cuts one corner or stops, so this bound is a backstop.
    size_t guard = remaining.size() * remaining.size() + 8;
    while (remaining.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < remaining.size(); ++i) {
            size_t n = remaining.size();
            int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // The same test passes over corners on a straight line, whose ear would have no area.
            if (Vector2::Cross(b - a, c - b) <= 0) continue; // a reflex corner is no ear
            bool empty = true;
            for (int other : remaining)
                if (other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            // For a square the first ear is 3, 0, 1, which leaves 1, 2, 3 as the last triangle; n
            // corners give n - 2 triangles when all goes through.
            triangles.insert(triangles.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(i));
            cut = true;
            // The search starts afresh, since the cut gave two corners new neighbours.
            break;
        }
        if (!cut) break; // a self-crossing outline: leave the rest open rather than loop
    }
    if (remaining.size() == 3) triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}

/// The outline moved inward by the amount, each corner along the bisector of its edges.
std::vector<Vector2> Inset(const std::vector<Vector2>& polygon, float amount) {
    std::vector<Vector2> inset(polygon.size());
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 previous = polygon[(i + n - 1) % n], here = polygon[i], next = polygon[(i + 1) % n];
        Vector2 inA = Vector2::Perpendicular((here - previous).Normalized());
        Vector2 inB = Vector2::Perpendicular((next - here).Normalized());
        Vector2 bisector = (inA + inB).Normalized();
        float cosine = Vector2::Dot(bisector, inA);
        // Dividing by the cosine moves each edge, not the corner, by the amount: at a right angle
        // the cosine is 0.707, so an inset of 0.1 moves the corner 0.141, which is 0.1 along each
        // axis. The cap is five times the amount.
        float reach = cosine > 0.2f ? amount / cosine : amount / 0.2f; // sharp corners are capped
        inset[i] = here + bisector * reach;
    }
    return inset;
}

// `lo` and `size` describe the full outline even when a smaller, inset ring is passed, so the
// texture keeps its scale under a bevel. One triangle list serves both caps, because AddTriangle
// turns each triangle to the normal.
void Cap(MeshBuilder& builder, const std::vector<Vector2>& outline, const std::vector<int>& triangles, float z,
         Vector2 lo, Vector2 size) {
    Vector3 normal = z < 0 ? Vector3::Back() : Vector3::Forward();
    int first = -1;
    for (const Vector2& p : outline) {
        Vector2 uv{size.x > 0 ? (p.x - lo.x) / size.x : 0, size.y > 0 ? (p.y - lo.y) / size.y : 0};
        int index = builder.AddVertex({p.x, p.y, z}, normal, uv);
        if (first < 0) first = index;
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        builder.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2], normal);
}

/// A band of flat quads between two rings of the outline, each quad facing out along its edge and the hint.
void Band(MeshBuilder& builder, const std::vector<Vector2>& from, float fromZ, const std::vector<Vector2>& to,
          float toZ, float lean, float v0, float v1) {
    size_t n = from.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vector2 edge = from[j] - from[i];
        // The perpendicular points into a counter-clockwise outline, hence the minus. `lean` tilts
        // the hint toward -z or +z for bevels; it only picks the side, as AddFlatQuad takes the
        // normal itself from the corners.
        Vector2 out = -Vector2::Perpendicular(edge.Normalized());
        Vector3 outward = Vector3{out.x, out.y, lean};
        // Every edge gets an equal share of u whatever its length: a quarter each for four edges.
        float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
        builder.AddFlatQuad({from[i].x, from[i].y, fromZ}, {to[i].x, to[i].y, toZ}, {to[j].x, to[j].y, toZ},
                            {from[j].x, from[j].y, fromZ}, {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}, outward);
    }
}

} // namespace

void Extrusion(Mesh& mesh, std::span<const Vector2> points, float depth, float bevel) {
    std::vector<Vector2> outline(points.begin(), points.end());
    // A closing point that repeats the first would make an edge of no length.
    if (outline.size() >= 2 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3 || std::fabs(SignedArea(outline)) < 1e-8f) {
        mesh.Clear(false);
        return;
    }
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    Vector2 lo = outline[0], hi = outline[0];
    for (const Vector2& p : outline) {
        lo = {Mathf::Min(lo.x, p.x), Mathf::Min(lo.y, p.y)};
        hi = {Mathf::Max(hi.x, p.x), Mathf::Max(hi.y, p.y)};
    }
    Vector2 size = hi - lo;
    float half = depth * 0.5f;
    // The bevels may at most meet in the middle: depth 1 and size 4 x 2 limit a bevel of 3 to 0.5.
    // The straight band then has no height and its triangles are dropped.
    bevel = Mathf::Clamp(bevel, 0.0f, Mathf::Min(half, 0.5f * Mathf::Min(size.x, size.y)));

    MeshBuilder builder;
    if (bevel <= 0) {
        std::vector<int> triangles = Triangulate(outline);
        Cap(builder, outline, triangles, -half, lo, size);
        Cap(builder, outline, triangles, half, lo, size);
        Band(builder, outline, -half, outline, half, 0, 0, 1);
    } else {
        std::vector<Vector2> inner = Inset(outline, bevel);
        // The inset ring is triangulated itself, as its shape may call for other ears than the
        // outline does.
        std::vector<int> triangles = Triangulate(inner);
        Cap(builder, inner, triangles, -half, lo, size);
        Cap(builder, inner, triangles, half, lo, size);
        // v follows depth: with depth 2 and bevel 0.25 the bands meet at 0.125 and 0.875.
        float v = bevel / depth;
        Band(builder, inner, -half, outline, -half + bevel, -1, 0, v);
        Band(builder, outline, -half + bevel, outline, half - bevel, 0, v, 1 - v);
        Band(builder, outline, half - bevel, inner, half, 1, 1 - v, 1);
    }
    builder.Fill(mesh);
}

} // namespace engine::Primitives
