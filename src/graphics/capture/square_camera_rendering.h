#pragma once

#include "engine/core/ref.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/image.h"

namespace octolane {

/// Renders the main camera into a fixed portrait texture, for a second output camera to show.
class SquareCameraRenderingManager : public engine::Component {
public:
    bool IsActive() const { return isActive; }
    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    engine::RenderTexture* MainCameraRenderTexture() const { return mainCameraRenderTexture.Get(); }

    void OnAuthored() override;
    void OnStart() override;

private:
    REFLECT_FRIEND(SquareCameraRenderingManager);

    /// A copy of the template that shows the portrait texture.
    engine::Material* ShowingTexture(engine::Material* material) const;

    bool isActive = true;
    engine::Ref<engine::Camera> mainCamera;                     ///< The engine's main camera when empty.
    engine::Ref<engine::RenderTexture> mainCameraRenderTexture; ///< Made at start when empty.
    int mainCameraRenderingWidth = 1080;                        ///< Pixels.
    int mainCameraRenderingHeight = 1920;                       ///< Pixels.
    engine::Ref<engine::Image> backView;
    engine::Ref<engine::Image> frontView;
    engine::Ref<engine::Material> frontViewMaterial; ///< Replaced by a copy at start.
    engine::Ref<engine::Material> backViewMaterial;  ///< Replaced by a copy at start.
    engine::Ref<engine::Camera> outputCamera;
    engine::Ref<engine::RenderTexture> outputCameraRenderTexture; ///< None means the screen.
};

/// Before its camera draws each frame, renders the manager's main camera into the portrait texture.
class SquareCameraRenderer : public engine::Component {
public:
    void OnLateFrame() override;

private:
    REFLECT_FRIEND(SquareCameraRenderer);

    engine::Ref<SquareCameraRenderingManager> renderingManager;
};

} // namespace octolane
