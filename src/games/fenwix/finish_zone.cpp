/*
 * Registers the two finish zone components, which have no reflected fields.
 */
#include "games/fenwix/finish_zone.h"

namespace octolane {

REFLECT(FNX_FinishZone, engine::Component) {}
REFLECT(FNX_FinishZoneTrigger, engine::Component) {}

} // namespace octolane
