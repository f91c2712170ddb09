/*
 * Decides whether a pose leaves anything to draw, and turns a view-projection matrix into planes
 * laid out by component for the box tests.
 */
#include "engine/render/pipeline/culling.h"

#include <cmath>

#include "engine/math/vector4.h"

namespace engine {
namespace {

constexpr float ZeroScale = 1e-12f; ///< Below this a pose's volume counts as none.

} // namespace

bool HasVolume(const Matrix4x4& m) {
    float determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                        m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                        m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    // A determinant that is not a number fails the first comparison.
    return std::fabs(determinant) > ZeroScale && std::isfinite(determinant);
}

Frustum::Frustum(const Matrix4x4& m) {
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A clip-space point is inside when -w <= x <= w, and likewise for y and z, so each sum or
    // difference of rows is a plane that is positive inside.
    const Vector4 planes[PlaneCount] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < Lanes; ++i) {
        if (i >= PlaneCount) {
            w[i] = 1; // the padding: every box is in front of it
            continue;
        }
        const Vector4& plane = planes[i];
        x[i] = plane.x, y[i] = plane.y, z[i] = plane.z, w[i] = plane.w;
        absX[i] = std::fabs(plane.x), absY[i] = std::fabs(plane.y), absZ[i] = std::fabs(plane.z);
    }
}

} // namespace engine
