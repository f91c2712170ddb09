/*
 * Sizes and places rect transforms, and converts screen points and drags into their local space.
 * SetSize grows a rect around its pivot and SetLocalXY places that pivot, so the corner setters
 * work out where the pivot has to be. They read the size when called: resize first, then place.
 * The pointer conversions look up the canvas above the rect, whose render mode decides whether a
 * camera is needed.
 */
#include "flow/layout/rect_transform_extensions.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/layout_group.h"

namespace octolane {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

float RectTransformExtensions::GetWidth(const RectTransform& rt) { return rt.Size().x; }

float RectTransformExtensions::GetHeight(const RectTransform& rt) { return rt.Size().y; }

Vector2 RectTransformExtensions::GetSize(const RectTransform& rt) { return rt.Size(); }

void RectTransformExtensions::SetSize(RectTransform& rt, Vector2 newSize) {
    // The change is split by the pivot, which therefore stays put: going from 100 to 140 wide with
    // a pivot of 0.25 moves the left edge out by 10 and the right edge by 30.
    Vector2 change = newSize - rt.Size();
    Vector2 pivot = rt.Pivot();
    rt.SetOffsetMin(rt.OffsetMin() - Vector2{change.x * pivot.x, change.y * pivot.y});
    rt.SetOffsetMax(rt.OffsetMax() + Vector2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)});
}

void RectTransformExtensions::SetWidth(RectTransform& rt, float width) { SetSize(rt, {width, GetHeight(rt)}); }

void RectTransformExtensions::SetHeight(RectTransform& rt, float height) { SetSize(rt, {GetWidth(rt), height}); }

void RectTransformExtensions::SetDefaultScale(RectTransform& rt) {
    rt.Object().GetTransform().SetLocalScale(Vector3::One());
}

void RectTransformExtensions::SetPivotAndAnchors(RectTransform& rt, Vector2 value) {
    rt.SetPivot(value);
    // Both anchors meet in one point, so the rect no longer stretches with its parent.
    rt.SetAnchors(value, value);
}

namespace {
void SetLocalXY(RectTransform& rt, float x, float y) {
    engine::Transform& transform = rt.Object().GetTransform();
    // The depth is kept; only x and y are placed.
    transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}
} // namespace

void RectTransformExtensions::SetPositionOfPivot(RectTransform& rt, Vector2 position) {
    SetLocalXY(rt, position.x, position.y);
}

void RectTransformExtensions::SetLeftBottomPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    // The pivot lies pivot × size in from the left and bottom edges. A 100 × 40 rect with a
    // centred pivot, asked to put this corner at {10, 10}, gets its pivot at {60, 30}. The size is
    // taken unscaled, so the corner is exact at a local scale of 1.
    SetLocalXY(rt, position.x + pivot.x * size.x, position.y + pivot.y * size.y);
}

void RectTransformExtensions::SetLeftTopPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    // Y points up, so the pivot lies (1 − pivot.y) × height below the top edge.
    SetLocalXY(rt, position.x + pivot.x * size.x, position.y - (1 - pivot.y) * size.y);
}

void RectTransformExtensions::SetRightBottomPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x - (1 - pivot.x) * size.x, position.y + pivot.y * size.y);
}

void RectTransformExtensions::SetRightTopPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x - (1 - pivot.x) * size.x, position.y - (1 - pivot.y) * size.y);
}

void RectTransformExtensions::SetRect(RectTransform& rt, engine::Rect rect) {
    SetSize(rt, {rect.width, rect.height});
    // The rect's position becomes the anchored position, which places the pivot relative to the
    // anchors, not a corner.
    rt.SetAnchoredPosition(rect.Position());
}

namespace {
const engine::Canvas* CanvasOf(const RectTransform& rt) {
    return rt.Object().GetComponentInParent<engine::Canvas>(true);
}

const engine::Camera* PressCamera(const RectTransform& rt) {
    const engine::Canvas* canvas = CanvasOf(rt);
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 LocalPointOfScreen(const RectTransform& rt, Vector2 screenPoint) {
    const engine::Canvas* canvas = CanvasOf(rt);
    // No camera is passed, so the conversion falls back on the canvas's world camera.
    return canvas ? RectTransformExtensions::ScreenToLocalPoint(rt, screenPoint, *canvas) : Vector2{};
}
} // namespace

Vector2 RectTransformExtensions::ScreenToLocalPoint(const RectTransform& rt, Vector2 screenPoint,
                                                    const engine::Canvas& canvas, const engine::Camera* camera) {
    const engine::Transform& transform = rt.Object().GetTransform();
    if (canvas.GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        // World units on an overlay canvas are screen pixels, so the point needs only the rect's
        // depth before it is taken to local space.
        Vector3 local = transform.InverseTransformPoint({screenPoint.x, screenPoint.y, transform.Position().z});
        return {local.x, local.y};
    }
    if (!camera) camera = canvas.WorldCamera();
    // A missing camera gives {0, 0}, as does a ray that misses below. A hit on the rect's own
    // origin gives the same, so callers cannot tell them apart.
    if (!camera) return {};
    std::optional<Vector3> hit = rt.Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
    if (!hit) return {};
    Vector3 local = transform.InverseTransformPoint(*hit);
    return {local.x, local.y};
}

Vector2 RectTransformExtensions::GetLocalMousePosition(const RectTransform& rt, const engine::PointerEvent& eventData) {
    return LocalPointOfScreen(rt, eventData.position);
}

Vector2 RectTransformExtensions::GetLocalMousePreviousPosition(const RectTransform& rt,
                                                               const engine::PointerEvent& eventData) {
    // The delta is the movement since the last event, so taking it away gives the earlier pointer
    // position.
    return LocalPointOfScreen(rt, eventData.position - eventData.delta);
}

Vector3 RectTransformExtensions::GetLocalDeltaFromEventData(const RectTransform& rt,
                                                            const engine::PointerEvent& eventData) {
    RectTransform* parent = rt.ParentRectTransform();
    if (!parent) return Vector3::Zero();
    const engine::Camera* camera = PressCamera(rt);
    Vector3 delta{eventData.delta.x, eventData.delta.y, 0};
    // Subtracting the world point of the screen's origin cancels the camera's position and leaves
    // the movement alone. Without a camera, pixels count as world units.
    Vector3 world = camera ? camera->ScreenToWorldPoint(delta) - camera->ScreenToWorldPoint(Vector3::Zero()) : delta;
    Vector3 inParent = parent->Object().GetTransform().InverseTransformVector(world);
    return rt.Object().GetTransform().InverseTransformDirection(inParent);
}

void RectTransformUtil::ApplyNormalizedInsets(RectTransform& rt, float, float, float top, float bottom) {
    RectTransform* parent = rt.ParentRectTransform();
    if (!parent) {
        engine::Log::Error("This rect transform has no parent rect transform", &rt);
        return;
    }
    Vector2 parentSize = parent->Size();
    float height = parentSize.y;
    // Anchors and pivot come before the size, because SetSize works from the size the rect has at
    // that moment and shares the change by its pivot.
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    RectTransformExtensions::SetSize(rt, {parentSize.x, height - height * top - height * bottom});
    // Moves the centre by half the difference of the insets. In a parent 1000 high, a top of 0.1
    // and a bottom of 0.05 give a height of 850 and a y of -25, leaving 100 free above and 50
    // below.
    rt.SetAnchoredPosition({0, (height * bottom - height * top) * 0.5f});
    // Last, so that the layout is built from the final size.
    engine::LayoutGroup::RebuildUnder(rt.Object());
}

} // namespace octolane
