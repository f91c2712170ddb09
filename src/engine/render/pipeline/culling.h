#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace engine {

/// How much of a box a test takes in: none of it, some of it, or all of it.
enum class Overlap { None, Part, Whole };

/// Whether a pose keeps any volume: a scale of zero, or one that is not finite, leaves nothing to draw.
bool HasVolume(const Matrix4x4& localToWorld);

/// The six planes of a view and projection, to test boxes against.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    /// Whether any of the box may be in view: false only when it lies wholly outside one plane. Every plane is
    /// tested, side by side, since nearly every box a frame tests is in view of most of them.
    bool Sees(const Bounds& box) const {
        bool outside = false;
        for (int i = 0; i < Lanes; ++i) {
            float centre = x[i] * box.center.x + y[i] * box.center.y + z[i] * box.center.z + w[i];
            float reach = absX[i] * box.extents.x + absY[i] * box.extents.y + absZ[i] * box.extents.z;
            outside |= centre + reach < 0;
        }
        return !outside;
    }
    /// Whether the box is out of view, partly in view or wholly inside every plane.
    Overlap Test(const Bounds& box) const {
        bool outside = false, across = false;
        for (int i = 0; i < Lanes; ++i) {
            float centre = x[i] * box.center.x + y[i] * box.center.y + z[i] * box.center.z + w[i];
            float reach = absX[i] * box.extents.x + absY[i] * box.extents.y + absZ[i] * box.extents.z;
            outside |= centre + reach < 0;
            across |= centre - reach < 0;
        }
        if (outside) return Overlap::None;
        return across ? Overlap::Part : Overlap::Whole;
    }

private:
    static constexpr int PlaneCount = 6;
    /// Planes by component, padded with planes that everything is inside, so that the test runs in whole vectors.
    static constexpr int Lanes = 8;
    alignas(32) float x[Lanes] = {}, y[Lanes] = {}, z[Lanes] = {}, w[Lanes] = {};
    alignas(32) float absX[Lanes] = {}, absY[Lanes] = {}, absZ[Lanes] = {}; ///< The normals made positive.
};

} // namespace engine
