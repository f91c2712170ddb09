/*
 * Points orients a ring of indices counter-clockwise by the sign of Area, then repeatedly cuts off
 * a corner that Snip accepts, with InsideTriangle as its containment test. The ring shrinks while
 * the points stay untouched, so the result indexes the caller's own list.
 */
#include "graphics/meshes/triangulate.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace octolane::Triangulate {

using engine::Vector3;

namespace {

float Cross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }

/// The smallest positive float that the processor keeps apart from 0.
float FloatEpsilon() {
    // Being volatile, the value is compared at run time, so a processor that treats denormals as 0
    // gets the smallest normal float instead.
    volatile float denormal = std::numeric_limits<float>::denorm_min();
    return denormal != 0.0f ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<float>::min();
}

} // namespace

float Area(std::span<const Vector3> points) {
    if (points.empty()) return 0;
    float sum = 0;
    // Shoelace sum over each edge p to q, beginning with the closing edge. The unit square (0,0),
    // (1,0), (1,1), (0,1) sums to 2, hence area 1.
    for (size_t q = 0, p = points.size() - 1; q < points.size(); p = q++)
        sum += points[p].x * points[q].y - points[p].y * points[q].x;
    return sum * 0.5f;
}

bool InsideTriangle(Vector3 A, Vector3 B, Vector3 C, Vector3 P) {
    float a = Cross(C.x - B.x, C.y - B.y, P.x - B.x, P.y - B.y);
    float b = Cross(A.x - C.x, A.y - C.y, P.x - C.x, P.y - C.y);
    float c = Cross(B.x - A.x, B.y - A.y, P.x - A.x, P.y - A.y);
    // Holds only for a counter-clockwise A, B, C, where an inside point lies left of all three
    // edges; Snip checks the turn first.
    return a >= 0 && b >= 0 && c >= 0;
}

bool Snip(std::span<const Vector3> points, int u, int v, int w, int n, std::span<const int> V) {
    auto at = [&](int i) { return points[static_cast<size_t>(V[static_cast<size_t>(i)])]; };
    Vector3 A = at(u);
    Vector3 B = at(v);
    Vector3 C = at(w);
    // Twice the signed area of the corner: reflex and collinear corners are refused here.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < FloatEpsilon()) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, at(p))) return false;
    }
    return true;
}

std::vector<int> Points(std::span<const Vector3> points) {
    std::vector<int> indices;
    int n = static_cast<int>(points.size());
    if (n < 3) return indices;
    std::vector<int> ring(static_cast<size_t>(n));
    std::iota(ring.begin(), ring.end(), 0);
    if (Area(points) <= 0) std::reverse(ring.begin(), ring.end());
    int nv = n;
    int budget = 2 * nv;
    for (int v = nv - 1; nv >= 3;) {
        // Each try costs one and each cut refills the budget, so clipping gives up after two
        // fruitless rounds: 8 tries for a ring of four, 6 once it has three.
        if (budget-- <= 0) break;
        int u = v < nv ? v : 0;
        v = u + 1 < nv ? u + 1 : 0;
        int w = v + 1 < nv ? v + 1 : 0;
        if (!Snip(points, u, v, w, nv, ring)) continue;
        // A counter-clockwise square yields 3,0,1 and then 1,2,3; the final reversal makes that
        // 3,2,1,1,0,3, which runs clockwise.
        indices.insert(indices.end(),
                       {ring[static_cast<size_t>(u)], ring[static_cast<size_t>(v)], ring[static_cast<size_t>(w)]});
        ring.erase(ring.begin() + v);
        --nv;
        budget = 2 * nv;
    }
    // Reversed also when clipping got stuck, so that a partial result faces the same way as a complete one.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

} // namespace octolane::Triangulate
