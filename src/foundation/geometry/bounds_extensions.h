#pragma once

#include <string>

#include "engine/math/bounds.h"

namespace octolane {

/// Operations on axis-aligned boxes.
namespace BoundsExtensions {

/// "c:" and the centre, then " e:" and the full size with one decimal: "c:1 , 2 , 3 e:(1.0, 1.0, 1.0)".
std::string ToStringEx(const engine::Bounds& bounds);
engine::Vector3 GetRandomPointInVolume(const engine::Bounds& self);
/// The overlap box, when the boxes overlap by more than nothing on all three axes; else false and the all-zero box.
/// warnOnFail is kept for callers and writes nothing.
bool TryComputeIntersection(const engine::Bounds& a, const engine::Bounds& b, engine::Bounds& result,
                            bool warnOnFail = true);
/// -0.5..0.5 inside the box; a flat axis is not guarded.
engine::Vector3 GetNormalizedPosition(const engine::Bounds& bounds, engine::Vector3 worldPosition);
bool IsValid(const engine::Bounds& bounds);

} // namespace BoundsExtensions

/// The quadratic Bezier curve, with a control point found from a point it should pass near.
namespace Bezier {

float Curve(float from, float control, float to, float t);
engine::Vector3 Curve(engine::Vector3 from, engine::Vector3 control, engine::Vector3 to, float t);
/// The control point that bends the curve toward `curve`, at the same distance from the chord at t = 0.5.
engine::Vector3 Control(engine::Vector3 from, engine::Vector3 to, engine::Vector3 curve);

} // namespace Bezier
} // namespace octolane
