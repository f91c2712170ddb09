#pragma once

#include <cstdint>
#include <span>

namespace octolane {

/// The shape of the screen, in three classes of width over height.
enum class ScreenSizeSetting : int32_t { Unknown = 0, Tall = 1, Medium = 2, Short = 3 };

namespace ScreenUtil {

/// The element nearest to the target; the first of equals.
float ClosestRatio(std::span<const float> collection, float target);
/// The class of the screen, kept once known.
ScreenSizeSetting ScreenSize();
/// The class of a screen of the given size in pixels, kept once known.
ScreenSizeSetting ScreenSize(int width, int height);

} // namespace ScreenUtil
} // namespace octolane
