#include "engine/render/pipeline/shadow_region.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float SideStepsPerDoubling = 8; ///< The square's side grows and shrinks by about 9% at a time.
constexpr float MinimumSide = 1.0f;       ///< World units.
constexpr float LongestSweep = 10000;     ///< World units a caster is swept along a light that never comes down.

/// A plane as normal and offset, with its inside where n · p + w >= 0.
float Distance(const Vector4& plane, const Vector3& p) {
    return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}

/// Cuts the segment to the inside of every plane; writes what is left, if anything, as its two ends.
void ClipSegment(Vector3 a, Vector3 b, std::span<const Vector4> planes, Vector3* out, size_t& count) {
    float enter = 0, leave = 1;
    for (const Vector4& plane : planes) {
        float da = Distance(plane, a), db = Distance(plane, b);
        if (da < 0 && db < 0) return;
        if (da < 0) enter = std::max(enter, da / (da - db));
        if (db < 0) leave = std::min(leave, da / (da - db));
        if (enter > leave) return;
    }
    Vector3 along = b - a;
    out[count++] = a + along * enter;
    out[count++] = a + along * leave;
}

Vector4 PlaneThrough(Vector3 a, Vector3 b, Vector3 c, Vector3 inside) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    Vector4 plane{normal.x, normal.y, normal.z, -Vector3::Dot(normal, a)};
    if (Distance(plane, inside) < 0) plane = {-plane.x, -plane.y, -plane.z, -plane.w};
    return plane;
}

// Corner k holds near (k < 4) or far, then x = (k >> 1) & 1, y = k & 1.
constexpr int Edges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                              {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
constexpr int Faces[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 1, 4}, {2, 3, 6}, {0, 2, 4}, {1, 3, 5}};

void HexahedronPlanes(const Vector3 (&corners)[8], Vector4* planes) {
    Vector3 centre;
    for (const Vector3& corner : corners)
        centre += corner;
    centre = centre / 8.0f;
    for (int f = 0; f < 6; ++f)
        planes[f] = PlaneThrough(corners[Faces[f][0]], corners[Faces[f][1]], corners[Faces[f][2]], centre);
}

void BoxPlanes(const Bounds& box, Vector4* planes) {
    Vector3 lo = box.Min(), hi = box.Max();
    const Vector4 sides[6] = {{1, 0, 0, -lo.x}, {-1, 0, 0, hi.x}, {0, 1, 0, -lo.y},
                              {0, -1, 0, hi.y}, {0, 0, 1, -lo.z}, {0, 0, -1, hi.z}};
    std::copy(std::begin(sides), std::end(sides), planes);
}

} // namespace

size_t IntersectFrustumAndBox(const Vector3 (&corners)[8], const Bounds& box, Vector3* out) {
    Vector4 frustumPlanes[6];
    HexahedronPlanes(corners, frustumPlanes);
    Vector4 boxPlanes[6];
    BoxPlanes(box, boxPlanes);
    Vector3 lo = box.Min(), hi = box.Max();
    size_t count = 0;
    for (const auto& edge : Edges)
        ClipSegment(corners[edge[0]], corners[edge[1]], boxPlanes, out, count);
    Vector3 boxCorners[8];
    for (int k = 0; k < 8; ++k)
        boxCorners[k] = {(k & 4) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 1) ? hi.z : lo.z};
    // The same twelve edges, for a box whose corners are numbered z, then y, then x.
    for (const auto& edge : Edges)
        ClipSegment(boxCorners[edge[0]], boxCorners[edge[1]], frustumPlanes, out, count);
    return count;
}

ShadowedVolume::ShadowedVolume(const Vector3 (&corners)[8], const Bounds& receivers, Vector3 lightDirection)
    : receiversMin(receivers.Min()), receiversMax(receivers.Max()), light(lightDirection) {
    Vector4 sides[SideCount];
    HexahedronPlanes(corners, sides);
    for (int k = 0; k < Lanes; ++k) {
        if (k >= SideCount) {
            w[k] = 1; // the padding: every box is inside it
            continue;
        }
        const Vector4& side = sides[k];
        x[k] = side.x, y[k] = side.y, z[k] = side.z, w[k] = side.w;
        absX[k] = std::fabs(side.x), absY[k] = std::fabs(side.y), absZ[k] = std::fabs(side.z);
        sweeps[k] = side.x * light.x + side.y * light.y + side.z * light.z;
    }
}

bool ShadowedVolume::ReachedBy(const Bounds& caster) const {
    // The shadow of the caster's top has gone below every receiver once it has come down that far.
    float sweep = LongestSweep;
    if (light.y < 0) sweep = std::clamp((caster.Max().y - receiversMin.y) / -light.y, 0.0f, LongestSweep);
    Vector3 carried = light * sweep;
    Vector3 sweptMin = caster.Min() + Vector3::Min(carried, Vector3::Zero());
    Vector3 sweptMax = caster.Max() + Vector3::Max(carried, Vector3::Zero());
    if (sweptMax.x < receiversMin.x || sweptMax.y < receiversMin.y || sweptMax.z < receiversMin.z ||
        sweptMin.x > receiversMax.x || sweptMin.y > receiversMax.y || sweptMin.z > receiversMax.z)
        return false;
    // Every side is tested, side by side, since nearly every caster that gets this far is inside most of them.
    bool outside = false;
    for (int k = 0; k < Lanes; ++k) {
        float deepest = x[k] * caster.center.x + y[k] * caster.center.y + z[k] * caster.center.z + w[k] +
                        (absX[k] * caster.extents.x + absY[k] * caster.extents.y + absZ[k] * caster.extents.z);
        outside |= deepest + std::max(sweep * sweeps[k], 0.0f) < 0;
    }
    return !outside;
}

bool ShadowedVolume::Holds(const Bounds& box) const {
    const Vector3 lo = box.Min(), hi = box.Max();
    if (lo.x < receiversMin.x || lo.y < receiversMin.y || lo.z < receiversMin.z || hi.x > receiversMax.x ||
        hi.y > receiversMax.y || hi.z > receiversMax.z)
        return false;
    bool across = false;
    for (int k = 0; k < Lanes; ++k) {
        float shallowest = x[k] * box.center.x + y[k] * box.center.y + z[k] * box.center.z + w[k] -
                           (absX[k] * box.extents.x + absY[k] * box.extents.y + absZ[k] * box.extents.z);
        across |= shallowest < 0;
    }
    return !across;
}

bool ShadowRegion::Fit(std::span<const Vector3> volume, Vector3 lightDirection, int resolution, float casterReach) {
    if (volume.empty()) return false;
    Vector3 up = std::fabs(lightDirection.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    // Turned only, about the origin: whole texels of the map then stay put in the world.
    lightView = Matrix4x4::LookAt(Vector3::Zero(), lightDirection, up).Inverse();
    Vector3 lo = lightView.MultiplyPoint3x4(volume[0]), hi = lo;
    for (const Vector3& point : volume) {
        Vector3 p = lightView.MultiplyPoint3x4(point);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    float needed = std::max({hi.x - lo.x, hi.y - lo.y, MinimumSide});
    side = std::exp2(std::ceil(std::log2(needed) * SideStepsPerDoubling) / SideStepsPerDoubling);
    float texel = side / static_cast<float>(resolution);
    float centreX = std::floor((lo.x + hi.x) * 0.5f / texel) * texel;
    float centreY = std::floor((lo.y + hi.y) * 0.5f / texel) * texel;
    float half = side * 0.5f;
    Matrix4x4 projection =
        Matrix4x4::Ortho(centreX - half, centreX + half, centreY - half, centreY + half, lo.z - casterReach, hi.z);
    viewProjection = projection * lightView;
    return true;
}

} // namespace engine
