/*
 * Fits a screen-space canvas to the screen and keeps the canvas registered with the UI while it is
 * enabled. FitScreen drives the work: it takes the scale from an enabled scaler, then either lays
 * the rectangle flat over the screen or stands it in front of a camera. Both ways go through
 * FitRect, which divides by scaleFactor, so the scale has to be set first. World-space canvases
 * are left as they are, and a canvas nested under another rectangle gets a new scale but is not
 * moved.
 */
#include "engine/ui/layout/canvas.h"

#include <algorithm>

#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/canvas_renderer.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
REFLECT(Canvas, Component) { FIELDS(renderMode, sortingOrder, planeDistance, worldCamera); }

// Const for its callers, yet it adds a RectTransform to the object when there is none.
RectTransform& Canvas::GetRectTransform() const {
    if (RectTransform* kept = rectTransform.Get()) return *kept;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Object().AddComponent<RectTransform>();
    rectTransform = rect;
    return *rect;
}

void Canvas::OnWake() {
    // Called for its side effect: from here on the object has a rectangle.
    GetRectTransform();
    CanvasRenderer::KeepRoomForPictures();
}

void Canvas::OnEnable() {
    UISystem::Register(*this);
    FitScreen();
}

void Canvas::OnDisable() { UISystem::Unregister(*this); }

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

const std::vector<Canvas*>& Canvas::InDrawOrder() { return UISystem::CanvasesInDrawOrder(); }

Camera* Canvas::WorldCamera() const { return worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

// A camera-space canvas without a camera gives nullptr just as an overlay does, in line with
// IsOverlay; only a world-space one falls back to the main camera.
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
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // A disabled scaler counts as none. A factor of 2 on a 1080 by 1920 screen makes the canvas
    // 540 by 960 units.
    scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1;
    RectTransform& rect = GetRectTransform();
    // A nested canvas lives in its parent's space; only a root one is laid over the screen.
    if (rect.ParentRectTransform()) return;
    Camera* camera = IsOverlay() ? nullptr : worldCamera.Get();
    if (camera)
        PlaceBefore(*camera, rect, screen);
    else
        LayOver(rect, screen);
}

// With both anchors on one point the size delta is the whole size. The position stays in pixels,
// undivided, because the scale applies inside the canvas and not to where it stands.
void Canvas::FitRect(RectTransform& rect, Vector2 screen) const {
    const bool fits = rect.AnchorMin() == Vector2::Zero() && rect.AnchorMax() == Vector2::Zero() &&
                      rect.Pivot() == Vector2{0.5f, 0.5f} && rect.SizeDelta() == screen / scaleFactor &&
                      rect.AnchoredPosition() == screen * 0.5f;
    if (fits) return;
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scaleFactor);
    rect.SetAnchoredPosition(screen * 0.5f);
}

void Canvas::LayOver(RectTransform& rect, Vector2 screen) {
    // Laying a canvas out moves its whole tree, so a canvas that already fits the screen is left as it is.
    Transform& transform = GetTransform();
    const Vector3 scale{scaleFactor, scaleFactor, 1};
    if (transform.LocalScale() != scale || transform.LocalRotation() != Quaternion::Identity()) {
        transform.SetLocalScale(scale);
        transform.SetLocalRotation(Quaternion::Identity());
    }
    FitRect(rect, screen);
}

void Canvas::PlaceBefore(const Camera& camera, RectTransform& rect, Vector2 screen) {
    // In front of its camera at the plane distance, one pixel of the canvas covering one pixel of the screen.
    const Transform& eye = camera.GetTransform();
    // At least 1, since the height is divided by below.
    const float pixelHeight = static_cast<float>(std::max(1, camera.PixelHeight()));
    const float visibleHeight = camera.Orthographic()
                                    ? 2 * camera.OrthographicSize()
                                    : 2 * planeDistance * std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // An orthographic size of 5 shows 10 world units; over 1000 pixels with a scale factor of 2, a
    // canvas unit is 0.02 world units.
    const float worldScale = scaleFactor * visibleHeight / pixelHeight;
    // Placing it moves its whole tree, so it is placed again only when its camera, its size or its own pose changed.
    Transform& transform = GetTransform();
    const Placement wanted{&camera, eye.WorldVersion(), screen, worldScale, planeDistance};
    // The transform's own version shows whether something else has moved the canvas since it was
    // placed.
    if (wanted == placement && transform.WorldVersion() == placedVersion && rect.SizeDelta() == screen / scaleFactor)
        return;
    // This comes before the pose: setting the anchored position moves the transform, and would
    // undo a pose set earlier.
    FitRect(rect, screen);
    transform.SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    transform.SetLocalScale({worldScale, worldScale, worldScale});
    placement = wanted;
    // Read after the last write; an earlier reading would differ on the next call and place the
    // canvas again each time.
    placedVersion = transform.WorldVersion();
}

} // namespace engine
