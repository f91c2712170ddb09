#include "engine/render/pipeline/culling.h"

#include <cmath>

namespace engine {
namespace {

constexpr float ZeroScale = 1e-12f; ///< Below this a pose's volume counts as none.

} // namespace

bool HasVolume(const Matrix4x4& m) {
    float determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                        m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                        m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return std::fabs(determinant) > ZeroScale && std::isfinite(determinant);
}

Frustum::Frustum(const Matrix4x4& m) {
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    for (int i = 0; i < PlaneCount; ++i)
        absolute[i] = {std::fabs(planes[i].x), std::fabs(planes[i].y), std::fabs(planes[i].z), 0};
}

} // namespace engine
