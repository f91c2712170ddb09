/*
 * Finds a landmark's icon template by way of its icon kind, so several landmarks can share one:
 * Palace and Hotel both look for Tower.
 */
#include "games/mirlow/hud/game_hud.h"

#include "engine/scene/scene_object.h"
#include "games/mirlow/hud/client_cartridge.h"
#include "games/mirlow/hud/spot_indicator.h"

namespace octolane {

engine::SceneObject* MRW_GameHud::GetLandmarkImagePrefab(LandmarkName landmarkName) const {
    LandmarkImageName kind = LandmarkUtil::GetLandmarkImage(landmarkName);
    // Empty entries are skipped, and the first template of the kind wins.
    for (const auto& prefab : landmarkImagesPrefabs)
        if (prefab && prefab->name == kind) return &prefab->Object();
    return nullptr;
}

REFLECT(MRW_LandmarkImagePrefab, engine::Component) { FIELDS(name); }
REFLECT(MRW_GameHud, engine::Component) { FIELDS(spotIndicator, clientCartridge, landmarkImagesPrefabs, faces); }

} // namespace octolane
