/*
 * Tests one canvas's graphics against the ray through a screen point. The graphics are gathered in
 * draw order and filtered, and each hit is appended to the caller's list; then only the hits added
 * here are reversed, so the last drawn comes first.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>

#include "engine/render/scene/camera.h"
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
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.ActiveInHierarchy()) return;
    // The pointer is tested against every canvas each frame: the classes' own records answer sooner than casts.
    for (const auto& component : object.Components())
        if (component->Type().IsA<Graphic>() && component->Enabled())
            graphics.push_back(static_cast<Graphic*>(component.get()));
    for (const auto& child : object.Children())
        CollectInDrawOrder(*child, graphics);
}

} // namespace

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Camera* camera = canvas->IsOverlay() ? nullptr : canvas->EventCamera();
    // A canvas that is not an overlay needs a camera to make the ray; without one it cannot be
    // hit.
    if (!canvas->IsOverlay() && !camera) return;
    // An overlay's world units are screen pixels, so its ray starts at the pointer itself, one
    // unit off the canvas plane, and runs straight forward.
    Ray ray =
        camera ? camera->ScreenPointToRay({screen.x, screen.y, 0}) : Ray({screen.x, screen.y, -1}, Vector3::Forward());
    graphics.clear();
    CollectInDrawOrder(Object(), graphics);
    // The list may already hold hits from canvases above. If it holds two and this canvas adds A,
    // B, C, the end becomes C, B, A and the first two stay in place.
    size_t first = results.size();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic& graphic = *graphics[i];
        if (!graphic.RaycastTarget() || !CanvasGroup::AllowsRaycasts(graphic.Object())) continue;
        RectTransform& rect = graphic.GetRectTransform();
        std::optional<Vector3> point = rect.Raycast(ray);
        if (!point) continue;
        const Transform& transform = graphic.GetTransform();
        // An element seen from the front has its forward axis along the ray; a negative dot
        // product means it is turned around.
        if (ignoreReversedGraphics && Vector3::Dot(transform.Forward(), ray.direction) < 0) continue;
        Vector3 local = transform.InverseTransformPoint(*point);
        // The rectangle was hit, but the graphic may still refuse the point, which it gets in its
        // own local space.
        if (!graphic.IsRaycastLocationValid({local.x, local.y})) continue;
        RaycastResult hit;
        hit.object = graphic.Object();
        hit.graphic = graphic;
        hit.worldPosition = *point;
        hit.screenPosition = screen;
        hit.sortingOrder = canvas->SortingOrder();
        // The index among all gathered graphics, not only those hit, so depths can have gaps.
        hit.depth = static_cast<int>(i);
        results.push_back(hit);
    }
    std::reverse(results.begin() + static_cast<ptrdiff_t>(first), results.end());
}

} // namespace engine
