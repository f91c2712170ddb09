#pragma once

#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/render/resources/sprite.h"
#include "engine/scene/component.h"
#include "games/mirlow/names/landmark_util.h"

namespace octolane {

class MRW_ClientCartridge;
class MRW_SpotIndicator;

/// Marks a HUD icon template with the kind of landmark icon it shows.
class MRW_LandmarkImagePrefab : public engine::Component {
public:
    LandmarkImageName name = LandmarkImageName::Building;
};

/// The taxi game's HUD: the client's speech box, the screen-edge pointer, the landmark icons and the client faces.
class MRW_GameHud : public SceneSingleton<MRW_GameHud> {
public:
    engine::Ref<MRW_SpotIndicator> spotIndicator;
    engine::Ref<MRW_ClientCartridge> clientCartridge;
    std::vector<engine::Ref<MRW_LandmarkImagePrefab>> landmarkImagesPrefabs;
    std::vector<engine::Ref<engine::Sprite>> faces;

    /// The object of the icon template for the landmark's icon kind, or nullptr.
    engine::SceneObject* GetLandmarkImagePrefab(LandmarkName landmarkName) const;
};

} // namespace octolane
