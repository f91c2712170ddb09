/*
 * Registers FixedInput, with PointerInput as its base, for engine reflection.
 */
#include "input/source/fixed_input.h"

namespace octolane::testing {

REFLECT(FixedInput, engine::PointerInput) {}

} // namespace octolane::testing
