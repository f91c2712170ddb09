#include "games/vornak/level/prefab_groups.h"

namespace octolane {

REFLECT(VNK_PrefabGroupRoadBlocks, PrefabGroup) { FIELDS(material, physicMaterial); }
REFLECT(VNK_PrefabGroupSmackableProps, PrefabGroup) {}
REFLECT_ENUM(ColorSwitchColor, Yellow, Green, Red);
REFLECT(VNK_ColorSwitchZone, engine::Component) { FIELDS(color); }
REFLECT(VNK_ColorSwitchZoneTrigger, engine::Component) { FIELDS(colorSwitchZone); }

} // namespace octolane
