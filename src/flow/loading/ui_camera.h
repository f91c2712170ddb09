#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/render/scene/camera.h"

namespace octolane {

/// The camera that draws the UI; the level flow switches how it clears while a level loads.
class UICamera : public SceneSingleton<UICamera> {
public:
    /// The camera on this object, looked up once.
    engine::Camera* GetCamera();

    /// Clears only depth: nothing of the level is drawn under it while the level loads.
    void SetAsMainCamera();
    /// Clears nothing, drawing over the level's camera.
    void SetAsSecondaryCamera();

private:
    engine::Ref<engine::Camera> _camera;
};

} // namespace octolane
