#include "engine/ui/layout/canvas.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
REFLECT(Canvas, Component) { FIELDS(renderMode, sortingOrder, planeDistance); }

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

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases = UISystem::Canvases();
    // Equal orders keep the order in which the canvases were enabled.
    std::vector<std::pair<int, size_t>> keys;
    for (size_t i = 0; i < canvases.size(); ++i)
        keys.emplace_back(canvases[i]->sortingOrder, i);
    std::sort(keys.begin(), keys.end());
    std::vector<Canvas*> sorted;
    for (const auto& key : keys)
        sorted.push_back(canvases[key.second]);
    return sorted;
}

void Canvas::FitScreen() {
    if (!IsScreenSpace()) return;
    auto* scaler = GetComponent<CanvasScaler>();
    Vector2 screen = UIScreen::SizeF();
    scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1;
    RectTransform& rect = GetRectTransform();
    Transform& transform = GetTransform();
    // A nested canvas lives in its parent's space; only a root one is laid over the screen.
    if (rect.ParentRectTransform()) return;
    transform.SetLocalScale({scaleFactor, scaleFactor, 1});
    transform.SetLocalRotation(Quaternion::Identity());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scaleFactor);
    rect.SetAnchoredPosition(screen * 0.5f);
}

} // namespace engine
