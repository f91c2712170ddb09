#pragma once

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_definition.h"

namespace octolane {

/// The parking game's level flow.
class HVY_LevelFlow : public ClassicLevelFlow<HVY_LevelFlow, LevelDefinition> {};

} // namespace octolane
