#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace octolane {

/// Spawns a copy of each of its source objects under itself at every press of a key, read from the input source in
/// force, so that a replay spawns too.
class DebugSpawnOnKey : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::F1;
    std::vector<engine::Ref<engine::SceneObject>> source; ///< Its own children, put away, when empty at wake.
    bool autoFill = true;

    void OnWake() override;
    void OnFrame() override;
};

} // namespace octolane
