#pragma once

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_definition.h"

namespace octolane {

/// The nitro game's level flow.
class VNK_LevelFlow : public ClassicLevelFlow<VNK_LevelFlow, LevelDefinition> {};

} // namespace octolane
