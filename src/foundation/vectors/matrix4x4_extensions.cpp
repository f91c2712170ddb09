/*
 * Reads rotation, position and scale out of a transform matrix indexed as (row, column), with the
 * basis in columns 0 to 2 and the translation in column 3.
 */
#include "foundation/vectors/matrix4x4_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace octolane::Matrix4x4Extensions {

using engine::Quaternion;
using engine::Vector3;

Quaternion ToQuaternion(const engine::Matrix4x4& m) {
    return Quaternion::LookRotation({m(0, 2), m(1, 2), m(2, 2)}, {m(0, 1), m(1, 1), m(2, 1)});
}

Quaternion ExtractRotation(const engine::Matrix4x4& m) {
    // For a pure rotation 1 plus the trace equals 4w², and the other sums give x, y and z
    // likewise. Scaled columns break these identities. The max stops rounding from putting a
    // negative number under the root.
    float w = std::sqrt(std::max(0.0f, 1 + m(0, 0) + m(1, 1) + m(2, 2))) / 2;
    float x = std::sqrt(std::max(0.0f, 1 + m(0, 0) - m(1, 1) - m(2, 2))) / 2;
    float y = std::sqrt(std::max(0.0f, 1 - m(0, 0) + m(1, 1) - m(2, 2))) / 2;
    float z = std::sqrt(std::max(0.0f, 1 - m(0, 0) - m(1, 1) + m(2, 2))) / 2;
    // The roots lose the signs. With w taken as non-negative, m(2, 1) - m(1, 2) equals 4wx and so
    // carries the sign of x. A quarter turn about z has m(1, 0) - m(0, 1) = 2, giving a positive
    // z.
    x *= engine::Mathf::Sign(x * (m(2, 1) - m(1, 2)));
    y *= engine::Mathf::Sign(y * (m(0, 2) - m(2, 0)));
    z *= engine::Mathf::Sign(z * (m(1, 0) - m(0, 1)));
    return {x, y, z, w};
}

Vector3 ExtractPosition(const engine::Matrix4x4& m) { return {m(0, 3), m(1, 3), m(2, 3)}; }

Vector3 ExtractScale(const engine::Matrix4x4& m) {
    // Lengths are never negative, so a scale of -2 on an axis reads as 2.
    auto column = [&](int c) { return Vector3(m(0, c), m(1, c), m(2, c)).Magnitude(); };
    return {column(0), column(1), column(2)};
}

} // namespace octolane::Matrix4x4Extensions
