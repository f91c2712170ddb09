/*
 * Registers the colour-switch zone, its colours and its trigger volume with the reflection system.
 */
#include "games/vornak/level/color_switch_zone.h"

namespace octolane {

REFLECT_ENUM(ColorSwitchColor, Yellow, Green, Red);
REFLECT(VNK_ColorSwitchZone, engine::Component) { FIELDS(color); }
REFLECT(VNK_ColorSwitchZoneTrigger, engine::Component) { FIELDS(colorSwitchZone); }

} // namespace octolane
