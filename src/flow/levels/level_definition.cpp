/*
 * Registers the level asset types, the level scene's root tag and the two level flow enums for
 * reflection.
 */
#include "flow/levels/level_definition.h"

#include "flow/levels/classic_level_flow.h"
#include "flow/levels/level_scene_root.h"

namespace octolane {

REFLECT(LevelDefinition, engine::Asset) {}
REFLECT(LevelDefinitionListAsset, engine::Asset) {}
REFLECT(LevelSceneRoot, engine::Component) {}
REFLECT_ENUM(ActiveSceneOption, LevelBaseScene, LevelScene);
REFLECT_ENUM(LevelCyclingOption, Ordered, Random);

} // namespace octolane
