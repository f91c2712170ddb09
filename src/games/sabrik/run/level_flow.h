#pragma once

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_definition.h"

namespace octolane {

/// The mine-train game's level flow.
class SBK_LevelFlow : public ClassicLevelFlow<SBK_LevelFlow, LevelDefinition> {};

} // namespace octolane
