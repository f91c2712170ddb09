/*
 * Describes the float counter for reflection through the shared DescribeCounter template.
 */
#include "flow/counters/float_counter.h"

namespace octolane {

REFLECT(FloatCounter, engine::Component) { DescribeCounter<FloatCounter, float>(type); }

} // namespace octolane
