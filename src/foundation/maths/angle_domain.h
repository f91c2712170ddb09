#pragma once

#include <cstdint>

namespace octolane {

/// The range into which an angle in degrees is brought.
enum class AngleDomain : int32_t { FromMinus180To180 = 0, From0To360 = 1 };

} // namespace octolane
