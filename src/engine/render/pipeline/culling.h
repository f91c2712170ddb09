#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

/// Whether a pose keeps any volume: a scale of zero, or one that is not finite, leaves nothing to draw.
bool HasVolume(const Matrix4x4& localToWorld);

/// The six planes of a view and projection, to test boxes against.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    /// Whether any of the box may be in view: false only when it lies wholly outside one plane.
    bool Sees(const Bounds& box) const {
        for (int i = 0; i < PlaneCount; ++i) {
            const Vector4& p = planes[i];
            const Vector4& a = absolute[i];
            float centre = p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w;
            float reach = a.x * box.extents.x + a.y * box.extents.y + a.z * box.extents.z;
            if (centre + reach < 0) return false;
        }
        return true;
    }

private:
    static constexpr int PlaneCount = 6;
    Vector4 planes[PlaneCount];
    Vector4 absolute[PlaneCount]; ///< The planes' normals with every component made positive.
};

} // namespace engine
