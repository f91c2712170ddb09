#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/render/scene/camera.h"

namespace octolane {

/// Marks the scene's main camera, so that finding it costs no search.
class MainCamera : public SceneSingleton<MainCamera> {
public:
    /// The camera of the marker's own object, fetched again when the cached one is gone.
    engine::Camera* GetCamera();

private:
    REFLECT_FRIEND(MainCamera);

    engine::Ref<engine::Camera> _camera;
};

} // namespace octolane
