#include "graphics/capture/camera_blit_scaler.h"

#include "engine/math/mathf.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

namespace {

constexpr float MinimumScale = 0.01f;

} // namespace

void CameraBlitScaler::OnWake() { camera = Object().GetComponent<engine::Camera>(); }

void CameraBlitScaler::OnEnable() { Subscribe(true); }

void CameraBlitScaler::OnDisable() { Subscribe(false); }

void CameraBlitScaler::OnDestroy() {
    Subscribe(false);
    // Before its first render there is no viewport of its own making to undo.
    if (hasScaled && camera) camera->SetRect(originalRect);
    if (picture) engine::DestroyImmediate(*picture);
}

void CameraBlitScaler::Subscribe(bool on) {
    if (!camera || subscribed == on) return;
    subscribed = on;
    if (on) {
        camera->PreRender.Add(this, &CameraBlitScaler::BeforeRender);
        camera->PostRender.Add(this, &CameraBlitScaler::AfterRender);
    } else {
        camera->PreRender.Remove(this, &CameraBlitScaler::BeforeRender);
        camera->PostRender.Remove(this, &CameraBlitScaler::AfterRender);
    }
}

void CameraBlitScaler::BeforeRender(engine::Camera& rendering) {
    float scale = engine::Mathf::Clamp(renderScale, MinimumScale, 1.0f);
    originalRect = rendering.GetRect();
    scaledRect = {originalRect.x, originalRect.y, originalRect.width * scale, originalRect.height * scale};
    hasScaled = true;
    rendering.SetRect(scaledRect);
}

void CameraBlitScaler::AfterRender(engine::Camera& rendering) {
    engine::RectInt drawn = rendering.PixelRect();
    rendering.SetRect(originalRect);
    if (drawn.width <= 0 || drawn.height <= 0) return;
    if (!picture)
        picture = engine::Texture2D::Create(drawn.width, drawn.height, engine::TextureFormat::RGBA32, "Scaled");
    if (picture->Width() != drawn.width || picture->Height() != drawn.height)
        picture->Resize(drawn.width, drawn.height);
    engine::RenderTexture* previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(rendering.TargetTexture());
    picture->ReadPixels(drawn, 0, 0);
    engine::RenderTexture::SetActive(previous);
    picture->Apply();
    picture->SetFilterMode(filterMode);
    engine::Graphics::Blit(*picture, rendering.TargetTexture());
}

REFLECT(CameraBlitScaler, engine::Component) { FIELDS(camera, renderScale, filterMode, originalRect, scaledRect); }

} // namespace octolane
