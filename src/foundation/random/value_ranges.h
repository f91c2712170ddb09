#pragma once

#include "foundation/random/random_generator.h"

namespace octolane {

/// A tunable range of T that draws a value on each read.
template <class T>
class IRange {
public:
    virtual ~IRange() = default;
    virtual T Value() const = 0;
};

/// A float range that components expose for delays, durations, forces and speeds.
struct FloatRange : IRange<float> {
    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f; ///< Granularity of drawn values above min; 0 means continuous.

    FloatRange() = default;
    explicit FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}
    FloatRange(float min, float max, float step) : min(min), max(max), step(step) {}

    /// min when both bounds are equal (nothing drawn); else a draw, stepped when step is not 0. A null generator means
    /// the shared float generator.
    float GetValue(RandomGenerator* random = nullptr) const;
    /// A new draw on each read.
    float Value() const override { return GetValue(); }
    float Range() const { return max - min; }
    float GetRange() const { return Range(); }
    bool IsZero() const { return min == 0 && max == 0; }
};

/// An integer range with both bounds included.
struct IntRange : IRange<int> {
    int min = 0;
    int max = 0;

    IntRange() = default;
    explicit IntRange(int value) : min(value), max(value) {}
    IntRange(int min, int max) : min(min), max(max) {}

    /// min when both bounds are equal (nothing drawn); else a draw with max included. A null generator means the
    /// shared integer generator.
    int GetRandomValue(RandomGenerator* random = nullptr) const;
    int Value() const override { return GetRandomValue(); }
    int Range() const { return max - min; }
    int GetRange() const { return Range(); }
    bool IsZero() const { return min == 0 && max == 0; }
};

/// Inspector decoration of a range field: the bounds of its slider.
struct ValueRangeAttribute {
    float min = -10000.0f;
    float max = 10000.0f;
    bool showSlider = false;
};

} // namespace octolane
