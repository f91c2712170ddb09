#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace octolane::PhysicsUtil {

/// The engine's linear drag seen from a speed that gains a change each physics step and then loses the share
/// c = clamp01(step × drag) of itself: where it settles, and what drag or change makes it settle where wanted.
namespace DragFormulas {

inline float Step() { return static_cast<float>(engine::Time::FixedDelta()); }

inline float ShareLost(float drag) { return std::clamp(Step() * drag, 0.0f, 1.0f); }

inline float GetFinalVelocity(float aVelocityChange, float aDrag) {
    return (1 / ShareLost(aDrag) - 1) * aVelocityChange;
}

inline float GetFinalVelocityFromAcceleration(float aAcceleration, float aDrag) {
    return GetFinalVelocity(Step() * aAcceleration, aDrag);
}

inline float GetDrag(float aVelocityChange, float aFinalVelocity) {
    return aVelocityChange / ((aVelocityChange + aFinalVelocity) * Step());
}

inline float GetDragFromAcceleration(float aAcceleration, float aFinalVelocity) {
    float dt = Step();
    return dt * aAcceleration / (dt * (dt * aAcceleration + aFinalVelocity));
}

inline float GetRequiredVelocityChange(float aFinalSpeed, float aDrag) {
    float c = ShareLost(aDrag);
    return c * aFinalSpeed / (1 - c);
}

inline float GetRequiredAcceleraton(float aFinalSpeed, float aDrag) {
    return GetRequiredVelocityChange(aFinalSpeed, aDrag) / Step();
}

} // namespace DragFormulas

} // namespace octolane::PhysicsUtil
