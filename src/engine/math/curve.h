#pragma once

#include <span>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

/// One key of a Curve: the value at a time and the slopes arriving (in) and leaving (out). An infinite tangent
/// makes the segment a step that holds the earlier value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A keyed curve: cubic Hermite between keys, the first or last value outside them; 0 when it has no keys.
class Curve {
public:
    Curve() = default;
    explicit Curve(const std::vector<Keyframe>& keys);

    /// A straight line through two keys (a constant when the times coincide).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    /// Inserts the key in time order and returns its index; -1 (and nothing added) when a key has that time already.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    std::span<const Keyframe> Keys() const { return keys; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    friend void OctolaneDescribe_Curve(TypeBuilder<Curve>& type);

    std::vector<Keyframe> keys;
};

} // namespace engine
