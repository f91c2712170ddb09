#include "graphics/capture/square_camera_rendering.h"

#include "engine/scene/scene_object.h"
#include "graphics/colors/material_utils.h"

namespace octolane {

namespace {

constexpr int PortraitDepthBits = 24; ///< The engine's render textures have 0 or 24 bits of depth.

} // namespace

void SquareCameraRenderingManager::OnAuthored() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
}

engine::Material* SquareCameraRenderingManager::ShowingTexture(engine::Material* material) const {
    if (!material) return nullptr;
    engine::Material& copy = engine::Material::Create(*material);
    copy.SetTexture(MaterialUtils::MainTex(), mainCameraRenderTexture.Get());
    return &copy;
}

void SquareCameraRenderingManager::OnStart() {
    if (!mainCameraRenderTexture)
        mainCameraRenderTexture = engine::RenderTexture::Create(mainCameraRenderingWidth, mainCameraRenderingHeight,
                                                                PortraitDepthBits, "Portrait");
    frontViewMaterial = ShowingTexture(frontViewMaterial.Get());
    if (frontView) frontView->SetMaterial(frontViewMaterial.Get());
    backViewMaterial = ShowingTexture(backViewMaterial.Get());
    if (backView) backView->SetMaterial(backViewMaterial.Get());
    if (outputCamera) outputCamera->SetTargetTexture(outputCameraRenderTexture.Get());
}

// After the late callbacks and before drawing: a camera rendered from inside another camera's render would upset the
// frame's drawing lists.
void SquareCameraRenderer::OnLateFrame() {
    auto* own = Object().GetComponent<engine::Camera>();
    if (!own || !own->Enabled()) return;
    if (!renderingManager || !renderingManager->IsActive()) return;
    engine::Camera* main = renderingManager->MainCamera();
    if (!main) main = engine::Camera::Main();
    if (!main || main == own) return;
    main->SetTargetTexture(renderingManager->MainCameraRenderTexture());
    main->Render();
    main->SetTargetTexture(nullptr);
}

REFLECT(SquareCameraRenderingManager, engine::Component) {
    FIELDS(isActive, mainCamera, mainCameraRenderTexture, mainCameraRenderingWidth, mainCameraRenderingHeight, backView,
           frontView, frontViewMaterial, backViewMaterial, outputCamera, outputCameraRenderTexture);
}
REFLECT(SquareCameraRenderer, engine::Component) { FIELDS(renderingManager); }

} // namespace octolane
