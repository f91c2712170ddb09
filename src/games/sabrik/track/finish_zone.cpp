/*
 * Registers the finish zone and its trigger for reflection, exposing the deposit spots.
 */
#include "games/sabrik/track/finish_zone.h"

namespace octolane {

REFLECT(SBK_FinishZone, engine::Component) { FIELDS(gemDepositSpots, rubbishDepositSpots); }
REFLECT(SBK_FinishZoneTrigger, engine::Component) {}

} // namespace octolane
