/*
 * Stores keyframes sorted by time and interpolates between neighbours with cubic Hermite segments.
 * The constructor and factories insert through AddKey, which keeps the order that Evaluate's
 * binary search needs.
 */
#include "engine/math/curve.h"

#include "engine/core/reflection.h"

#include <algorithm>
#include <cmath>

namespace engine {

REFLECT_STRUCT(Keyframe) { FIELDS(time, value, inTangent, outTangent); }
REFLECT_STRUCT(Curve) { FIELDS(keys); }

Curve::Curve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve({{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return Curve({{timeStart, value, 0, 0}});
    return Curve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

int Curve::AddKey(Keyframe key) {
    auto at =
        std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // A key at an existing time is rejected, not replaced, so the first one wins.
    if (at != keys.end() && at->time == key.time) return -1;
    return static_cast<int>(keys.insert(at, key) - keys.begin());
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (!(time > keys.front().time)) return keys.front().value; // also NaN
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // A tangent that is not finite makes the segment a step that holds a's value until b.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 4) with slopes 2, time 1 gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine
