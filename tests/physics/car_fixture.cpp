/*
 * Keeps the REFLECT line of PivotSmoothing in a source file, outside its header.
 */
#include "car_fixture.h"

namespace octolane::testing {

REFLECT(PivotSmoothing, UpdateableBehaviour) {}

} // namespace octolane::testing
