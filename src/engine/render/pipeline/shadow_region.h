#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

/// The square of the sun's view that the shadow map covers, fitted to what shadows can fall on in a camera's view:
/// the part of its frustum nearer than the shadow distance that lies inside the box around the visible receivers.
/// The square's side moves in steps and its centre by whole texels, so that shadow edges stand still while the
/// camera moves.
struct ShadowRegion {
    Matrix4x4 lightView = Matrix4x4::Identity(); ///< World to the sun's space: +z along its light.
    Matrix4x4 viewProjection = Matrix4x4::Identity();
    float side = 0; ///< World units across the square.

    /// Fits the region to the points of the shadowed volume, seen from a sun whose light goes along `lightDirection`;
    /// casters up to `casterReach` before the volume, toward the sun, still cast into it. False for no points.
    bool Fit(std::span<const Vector3> volume, Vector3 lightDirection, int resolution, float casterReach);
};

/// The corners of the intersection of a convex hexahedron (given by its eight corners, near face first, in the
/// order that ViewportToWorldPoint gives for x then y in 0 and 1) with a box: the points that bound their common
/// part. Returns how many were written to `out`, which holds at least ShadowVolumeMaxPoints.
constexpr size_t ShadowVolumeMaxPoints = 48;
size_t IntersectFrustumAndBox(const Vector3 (&corners)[8], const Bounds& box, Vector3* out);

/// The same common part of a view's hexahedron and the box around the receivers, seen by one sun, to tell the
/// casters that can throw a shadow into it from those whose shadows fall beside it.
class ShadowedVolume {
public:
    ShadowedVolume(const Vector3 (&corners)[8], const Bounds& receivers, Vector3 lightDirection);

    /// Whether the caster's box, swept along the light until it is below every receiver, may reach the volume.
    bool ReachedBy(const Bounds& caster) const;
    /// Whether the box lies wholly inside the volume's sides and the receivers' box, so that everything inside it
    /// reaches the volume.
    bool Holds(const Bounds& box) const;

private:
    static constexpr int SideCount = 6;
    /// Sides by component, padded with sides that every box is inside, so that the test runs in whole vectors.
    static constexpr int Lanes = 8;
    // The view's sides, inside where n · p + w >= 0; their normals made positive; and n · the light, how far one
    // unit of sweep carries a box into each side.
    alignas(32) float x[Lanes] = {}, y[Lanes] = {}, z[Lanes] = {}, w[Lanes] = {};
    alignas(32) float absX[Lanes] = {}, absY[Lanes] = {}, absZ[Lanes] = {};
    alignas(32) float sweeps[Lanes] = {};
    Vector3 receiversMin, receiversMax;
    Vector3 light;
};

} // namespace engine
