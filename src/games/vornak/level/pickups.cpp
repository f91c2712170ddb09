/*
 * Registers the pickups, the finish zone and their triggers with the reflection system; what
 * happens on contact is decided by the car's controller.
 */
#include "games/vornak/level/pickups.h"

namespace octolane {

REFLECT(VNK_NitroBall, engine::Component) { FIELDS(isBigBall, value, mesh); }
REFLECT(VNK_NitroBallTrigger, engine::Component) { FIELDS(nitroBall); }
REFLECT(VNK_Gem, engine::Component) { FIELDS(mesh, value); }
REFLECT(VNK_GemTrigger, engine::Component) { FIELDS(gem); }
REFLECT(VNK_FinishZone, engine::Component) {}
REFLECT(VNK_FinishZoneTrigger, engine::Component) { FIELDS(zone); }

} // namespace octolane
