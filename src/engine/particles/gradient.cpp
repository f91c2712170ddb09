/*
 * Evaluates colour and alpha as two separate key tracks over the same clamped time, then joins
 * them. Both tracks go through Interpolate, which scans all keys on each call and so needs no
 * sorting.
 */
#include "engine/particles/gradient.h"

#include <algorithm>

#include "engine/core/reflection.h"

namespace engine {

REFLECT_STRUCT(GradientColorKey) { FIELDS(color, time); }
REFLECT_STRUCT(GradientAlphaKey) { FIELDS(alpha, time); }
REFLECT_ENUM(GradientMode, Blend, Fixed);
REFLECT_STRUCT(Gradient) { FIELDS(colorKeys, alphaKeys, mode); }

namespace {

// Keys may come from content in any order; each lookup finds the pair around the time.
template <class Key, class Value, class Read>
Value Interpolate(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // Among keys sharing a time, the last listed wins here and the first listed wins below, so
        // a duplicate pair makes a hard step.
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time >= time && (!after || key.time < after->time)) after = &key;
    }
    // Ahead of the earliest key its value holds.
    if (!before) return read(*after);
    // Equal times mean the lookup hit a key exactly; returning here avoids 0/0. In Fixed mode the
    // key at or after the time supplies the value.
    if (!after || mode == GradientMode::Fixed || after->time == before->time) {
        return mode == GradientMode::Fixed && after ? read(*after) : read(*before);
    }
    float t = (time - before->time) / (after->time - before->time);
    return read(*before) + (read(*after) - read(*before)) * t;
}

} // namespace

Gradient Gradient::Between(Color from, Color to) {
    Gradient gradient;
    gradient.colorKeys = {{from, 0.0f}, {to, 1.0f}};
    gradient.alphaKeys = {{from.a, 0.0f}, {to.a, 1.0f}};
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Color rgb = Interpolate(colorKeys, time, mode, Color::White(), [](const GradientColorKey& k) { return k.color; });
    float alpha = Interpolate(alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // The alpha inside the colour keys is discarded here.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
