#pragma once

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_definition.h"

namespace octolane {

/// The raft game's level flow.
class PDL_LevelFlow : public ClassicLevelFlow<PDL_LevelFlow, LevelDefinition> {};

} // namespace octolane
