#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "tracks/paths/path_mapping.h"

namespace octolane {

/// Which box stands for a bent template's extent.
enum class PrefabVolume : int32_t {
    Existing = 0, ///< The box around the positions of the template's children.
    Custom = 1,   ///< prefabVolume, from the origin.
};

/// Lays the children of a template copy along a Bezier path: each moves to its bent place, keeping its own turn and
/// scale.
class BendPrefabOnPath : public engine::Component {
public:
    void Generate();

    engine::Ref<engine::SceneObject> prefab;
    PathMapping pathMapping;
    PrefabVolume prefabVolumeOption = PrefabVolume::Existing;
    engine::Vector3 prefabVolume = engine::Vector3::One(); ///< Units, from the origin.
};

} // namespace octolane
