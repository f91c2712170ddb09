/*
 * Registers the strafe's width and duration as reflected fields.
 */
#include "input/modules/horizontal_strafing.h"

namespace octolane {

REFLECT(HorizontalStrafing, engine::Component) { FIELDS(width, duration); }

} // namespace octolane
