#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace octolane {

/// One level of a game; its asset name is the name of the level's scene.
class LevelDefinition : public engine::Asset {};

/// Base of the authored lists of level definitions.
class LevelDefinitionListAsset : public engine::Asset {};

/// An authored list of level definitions.
template <class TLevelDefinition>
class LevelDefinitionList : public LevelDefinitionListAsset {
public:
    std::vector<engine::Ref<TLevelDefinition>> levels;
};

} // namespace octolane
