/*
 * Gives boxes a text form, random inner points, overlaps and relative positions, and evaluates
 * quadratic Bezier curves. Nothing here keeps state. The vector curve runs the scalar one on each
 * axis, and Control derives the control point that both forms take.
 */
#include "foundation/geometry/bounds_extensions.h"

#include <fmt/format.h>

#include "foundation/random/random_sources.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Bounds;
using engine::Vector3;

std::string BoundsExtensions::ToStringEx(const Bounds& bounds) {
    Vector3 size = bounds.Size();
    // The label says e, yet the value is the size, as it always has been.
    return fmt::format("c:{} e:({:.1f}, {:.1f}, {:.1f})", Vector3Extensions::ToStringEx(bounds.center), size.x, size.y,
                       size.z);
}

Vector3 BoundsExtensions::GetRandomPointInVolume(const Bounds& self) {
    float x = RandomFloat::Range(-self.extents.x, self.extents.x);
    float y = RandomFloat::Range(-self.extents.y, self.extents.y);
    float z = RandomFloat::Range(-self.extents.z, self.extents.z);
    return self.center + Vector3(x, y, z);
}

bool BoundsExtensions::TryComputeIntersection(const Bounds& a, const Bounds& b, Bounds& result, bool) {
    Vector3 lo = Vector3::Max(a.Min(), b.Min());
    Vector3 hi = Vector3::Min(a.Max(), b.Max());
    Vector3 overlap = hi - lo;
    // Boxes that merely touch have an overlap of 0 on some axis and count as apart. On x, 0..2 and
    // 1..3 give an overlap of 1 centred at 1.5.
    if (overlap.x > 0 && overlap.y > 0 && overlap.z > 0) {
        result = Bounds::FromCenterSize((lo + hi) * 0.5f, overlap);
        return true;
    }
    result = Bounds{};
    return false;
}

Vector3 BoundsExtensions::GetNormalizedPosition(const Bounds& bounds, Vector3 worldPosition) {
    return Vector3Extensions::DividedBy(worldPosition - bounds.center, bounds.Size());
}

// A box that is flat on just one or two axes still passes.
bool BoundsExtensions::IsValid(const Bounds& bounds) { return !(bounds.Size() == Vector3::Zero()); }

float Bezier::Curve(float from, float control, float to, float t) {
    return (2 * control) * (1 - t) * t + (1 - t) * ((1 - t) * from) + to * t * t;
}

Vector3 Bezier::Curve(Vector3 from, Vector3 control, Vector3 to, float t) {
    return {Curve(from.x, control.x, to.x, t), Curve(from.y, control.y, to.y, t), Curve(from.z, control.z, to.z, t)};
}

Vector3 Bezier::Control(Vector3 from, Vector3 to, Vector3 curve) {
    Vector3 n = (to - from).Normalized();
    // At t = 0.5 the curve is half as far from the chord as its control point, hence the doubling
    // below. Chord (0,0,0) to (4,0,0) with point (1,1,0) gives control (1,2,0) and midpoint
    // (1.5,1,0).
    Vector3 foot = from + n * Vector3::Dot(n, curve - from);
    return foot + (curve - foot) * 2.0f;
}

} // namespace octolane
