#include "engine/ui/layout/canvas.h"

#include <algorithm>

#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
REFLECT(Canvas, Component) { FIELDS(renderMode, sortingOrder, planeDistance, worldCamera); }

RectTransform& Canvas::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Object().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::OnWake() { GetRectTransform(); }

void Canvas::OnEnable() {
    UISystem::Register(*this);
    FitScreen();
}

void Canvas::OnDisable() { UISystem::Unregister(*this); }

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

const std::vector<Canvas*>& Canvas::InDrawOrder() { return UISystem::CanvasesInDrawOrder(); }

Camera* Canvas::WorldCamera() const { return worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return worldCamera.Get();
    case RenderMode::WorldSpace: return worldCamera ? worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

bool Canvas::IsOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay || (IsScreenSpace() && !worldCamera);
}

void Canvas::FitScreen() {
    if (!IsScreenSpace()) return;
    auto* scaler = GetComponent<CanvasScaler>();
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1;
    RectTransform& rect = GetRectTransform();
    Transform& transform = GetTransform();
    // A nested canvas lives in its parent's space; only a root one is laid over the screen.
    if (rect.ParentRectTransform()) return;
    // Laying a canvas out moves its whole tree, so a canvas that already fits the screen is left as it is.
    const Vector3 scale{scaleFactor, scaleFactor, 1};
    const bool fits = transform.LocalScale() == scale && transform.LocalRotation() == Quaternion::Identity() &&
                      rect.AnchorMin() == Vector2::Zero() && rect.AnchorMax() == Vector2::Zero() &&
                      rect.Pivot() == Vector2{0.5f, 0.5f} && rect.SizeDelta() == screen / scaleFactor &&
                      rect.AnchoredPosition() == screen * 0.5f;
    if (!fits) {
        transform.SetLocalScale(scale);
        transform.SetLocalRotation(Quaternion::Identity());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(screen / scaleFactor);
        rect.SetAnchoredPosition(screen * 0.5f);
    }
    Camera* camera = IsOverlay() ? nullptr : worldCamera.Get();
    if (!camera) return;
    // In front of its camera at the plane distance, one pixel of the canvas covering one pixel of the screen.
    const Transform& eye = camera->GetTransform();
    float pixelHeight = static_cast<float>(std::max(1, camera->PixelHeight()));
    float visibleHeight = camera->Orthographic()
                              ? 2 * camera->OrthographicSize()
                              : 2 * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    float worldPerPixel = visibleHeight / pixelHeight;
    transform.SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    transform.SetLocalScale({scaleFactor * worldPerPixel, scaleFactor * worldPerPixel, scaleFactor * worldPerPixel});
}

} // namespace engine
