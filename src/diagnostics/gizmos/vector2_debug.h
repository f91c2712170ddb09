#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace octolane {

/// A 2D vector that stops in an attached debugger once its y falls below -40: a trap for the value that goes wrong.
class Vector2Debug {
public:
    static constexpr float BreakBelowY = -40;

    Vector2Debug() = default;
    Vector2Debug(engine::Vector2 value);

    float x() const { return _value.x; }
    void SetX(float value) { _value.x = value; }
    float y() const { return _value.y; }
    void SetY(float value);
    float magnitude() const;

    operator engine::Vector2() const { return _value; }
    operator engine::Vector3() const { return {_value.x, _value.y, 0}; }

    Vector2Debug operator*(float factor) const { return {_value * factor}; }
    Vector2Debug operator/(float divisor) const { return {_value / divisor}; }
    Vector2Debug operator+(engine::Vector2 other) const { return {_value + other}; }
    Vector2Debug operator-(engine::Vector2 other) const { return {_value - other}; }

    /// How often this instance's checks have asked for a break.
    int BreakRequests() const { return breakRequests; }

private:
    void Check();

    engine::Vector2 _value;
    int breakRequests = 0;
};

/// Stops in the debugger when one is attached; nothing otherwise.
void RequestDebuggerBreak();

} // namespace octolane
