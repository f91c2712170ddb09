#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/vector2.h"

namespace octolane::testing {

/// The plain driving policy that the frame tests and the frame benchmarks play by: the finger held low on the screen
/// and swept slowly from side to side.
namespace PlainDriving {

inline constexpr engine::Vector2 Thumb{0.5f, 0.3f}; ///< Where the finger rests, in viewport points.
inline constexpr float SweepWidth = 0.12f;          ///< Viewport widths to each side of the rest.
inline constexpr double SweepSeconds = 4;           ///< Game seconds of one sweep there and back.

/// Where the finger is, in viewport points, so many game seconds into a run.
inline engine::Vector2 Finger(double seconds) {
    const double sweep = std::sin(seconds * 2 * std::numbers::pi / SweepSeconds);
    return {Thumb.x + SweepWidth * static_cast<float>(sweep), Thumb.y};
}

} // namespace PlainDriving
} // namespace octolane::testing
