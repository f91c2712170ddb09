#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {

REFLECT(GraphicRaycaster, Component) { FIELDS(ignoreReversedGraphics); }

namespace {

/// The canvas's graphics in the order they are drawn: parents before children, siblings in order.
void CollectInDrawOrder(const SceneObject& object, std::vector<Graphic*>& graphics) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
            graphics.push_back(graphic);
    for (const auto& child : object.Children())
        CollectInDrawOrder(*child, graphics);
}

} // namespace

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetComponent<Canvas>();
    // A world-space canvas needs a camera's ray, which cameras will give; until then it is not hit.
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsScreenSpace()) return;
    std::vector<Graphic*> graphics;
    CollectInDrawOrder(Object(), graphics);
    Vector3 point{screen.x, screen.y, 0};
    size_t first = results.size();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic& graphic = *graphics[i];
        if (!graphic.RaycastTarget() || !CanvasGroup::AllowsRaycasts(graphic.Object())) continue;
        RectTransform& rect = graphic.GetRectTransform();
        if (!rect.ContainsWorldPoint(point)) continue;
        const Transform& transform = graphic.GetTransform();
        if (ignoreReversedGraphics && Vector3::Dot(transform.Forward(), Vector3::Forward()) < 0) continue;
        Vector3 local = transform.InverseTransformPoint(point);
        if (!graphic.IsRaycastLocationValid({local.x, local.y})) continue;
        RaycastResult hit;
        hit.object = graphic.Object();
        hit.graphic = graphic;
        hit.worldPosition = point;
        hit.screenPosition = screen;
        hit.sortingOrder = canvas->SortingOrder();
        hit.depth = static_cast<int>(i);
        results.push_back(hit);
    }
    std::reverse(results.begin() + static_cast<ptrdiff_t>(first), results.end());
}

} // namespace engine
