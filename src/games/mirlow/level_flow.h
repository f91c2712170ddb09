#pragma once

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_definition.h"

namespace octolane {

/// The taxi game's level flow.
class MRW_LevelFlow : public ClassicLevelFlow<MRW_LevelFlow, LevelDefinition> {};

} // namespace octolane
