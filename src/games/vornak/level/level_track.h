#pragma once

#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state.h"

namespace octolane {

/// A piece of an old-style level: where it joins the piece before it and the piece after it.
class VNK_LevelBlock : public engine::Component {
public:
    engine::Ref<engine::Transform> Start;
    engine::Ref<engine::Transform> End;
};

/// The old level builder, kept so that old levels still load: it lays its blocks end to start when the level builds.
/// New levels use Track.
class deprecated_VNK_LevelTrack : public engine::Component {
public:
    /// Replaces its children by the blocks of the list, chained from its own position.
    void Rebuild();

    void OnValidate() override;
    void OnWake() override;
    void OnDestroy() override;

    /// Block templates, block lists, or objects of the scene used in place.
    std::vector<engine::Ref<engine::EngineObject>> blocks;

private:
    void LevelStateChanged(LevelState state);
    engine::SceneObject* BlockObject(engine::EngineObject& entry);
};

} // namespace octolane
