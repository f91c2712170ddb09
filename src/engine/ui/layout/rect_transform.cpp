/*
 * Keeps a UI rectangle and its Transform in step in both directions. The setters turn anchors,
 * pivot and anchored position into a local position, while Sync turns a local position that
 * something else has set back into an anchored position. The two are told apart by
 * syncedLocalPosition, the position on which both last agreed. Size is not stored but worked out
 * from the parent's rectangle when asked for, so a change to one rectangle is followed by placing
 * those below it again.
 */
#include "engine/ui/layout/rect_transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(RectTransform, Component) { FIELDS(anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot); }

namespace {

// Exactly, where the vectors' own comparison forgives a little: a step too small to see still moves the element.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

void RectTransform::OnWake() {
    // Values that content has set win over wherever the transform stood.
    synced = true;
    Reposition();
}

RectTransform* RectTransform::ParentRectTransform() const {
    SceneObject* parent = Object().Parent();
    if (!parent) return nullptr;
    // The kept rectangle counts only while the parent is the same object, so a new parent is
    // looked up afresh. A parent without a rectangle is looked up on each call.
    if (parent == parentSeen)
        if (RectTransform* kept = parentRect.Get()) return kept;
    RectTransform* found = parent->GetComponent<RectTransform>();
    parentSeen = parent;
    parentRect = found;
    return found;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect();
}

// The point of the parent that the anchored position is measured from, found by the pivot between
// the two anchors. In a parent spanning -100 to 100, anchors 0 and 1 with a pivot of 0.25 give
// -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 anchor{Mathf::LerpUnclamped(anchorMin.x, anchorMax.x, pivot.x),
                   Mathf::LerpUnclamped(anchorMin.y, anchorMax.y, pivot.y)};
    return parent.Min() + parent.Size() * anchor;
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180.
Vector2 RectTransform::Size() const { return (anchorMax - anchorMin) * ParentRect().Size() + sizeDelta; }

// The pivot is the origin: a width of 100 with a pivot of 0.5 spans -50 to 50.
Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-size * pivot, size};
}

void RectTransform::Sync() const {
    Vector3 local = GetTransform().LocalPosition();
    if (synced && local == syncedLocalPosition) return;
    anchoredPosition = Vector2{local.x, local.y} - AnchorReference(ParentRect());
    syncedLocalPosition = local;
    synced = true;
}

void RectTransform::SyncChildren() const {
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->Sync();
            rect->SyncChildren();
        }
}

void RectTransform::Reposition() {
    Vector2 position = AnchorReference(ParentRect()) + anchoredPosition;
    Transform& transform = GetTransform();
    // Depth is not the layout's to decide, so z is carried over.
    Vector3 local{position.x, position.y, transform.LocalPosition().z};
    syncedLocalPosition = local;
    synced = true;
    if (!(transform.LocalPosition() == local)) transform.SetLocalPosition(local);
    // The children are placed even if this position stayed the same, since a new size alone moves
    // their anchors.
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Reposition();
}

// Outside moves, here and below, are taken in before the change, while they can still be measured
// against the old rectangles. Left until later, they would be overwritten by Reposition.
template <class F>
void RectTransform::Change(F&& change) {
    Sync();
    SyncChildren();
    change();
    Reposition();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

// A value written again moves nothing, and placing the tree again is most of what a change costs.
void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Compares through the getter, because the field is out of date once the transform has been
    // moved directly.
    if (Same(AnchoredPosition(), value)) return;
    Change([&] { anchoredPosition = value; });
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (Same(anchorMin, value)) return;
    Change([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (Same(anchorMax, value)) return;
    Change([&] { anchorMax = value; });
}

// Sets both anchors in one change, so the tree below is placed once and not twice.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (Same(anchorMin, min) && Same(anchorMax, max)) return;
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (Same(pivot, value)) return;
    Change([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (Same(sizeDelta, value)) return;
    Change([&] { sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vector2::One() - pivot); }

// Moves the lower left corner and keeps the upper right one. With size 100, pivot 0.5 and position
// 0, going from -50 to -30 gives size 80 and position 10, and the other corner stays at 10 + 40 =
// 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    Change([&] {
        sizeDelta -= offset;
        anchoredPosition += offset * (Vector2::One() - pivot);
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    Change([&] {
        sizeDelta += offset;
        anchoredPosition += offset * pivot;
    });
}

// Takes off what the anchors already span: for 150 in a parent of 200 with anchors 0.25 and 0.75,
// the delta is 150 - 100 = 50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentRect().Size();
    Vector2 delta = sizeDelta;
    delta[axis] = size - parent[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

// Goes round from the lower left by way of the upper left, as seen in the rectangle's own axes.
void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect rect = GetRect();
    const Transform& transform = GetTransform();
    corners[0] = transform.TransformPoint({rect.XMin(), rect.YMin(), 0});
    corners[1] = transform.TransformPoint({rect.XMin(), rect.YMax(), 0});
    corners[2] = transform.TransformPoint({rect.XMax(), rect.YMax(), 0});
    corners[3] = transform.TransformPoint({rect.XMax(), rect.YMin(), 0});
}

// Works in local space, where the rectangle lies in the plane z = 0. Hits count from either side
// and on the edges, and the point comes back in world space.
std::optional<Vector3> RectTransform::Raycast(const Ray& ray) const {
    const Transform& transform = GetTransform();
    Vector3 origin = transform.InverseTransformPoint(ray.origin);
    Vector3 along = transform.InverseTransformVector(ray.direction);
    // A ray along the plane has no single crossing, and the division below would blow up.
    if (std::abs(along.z) < 1e-9f) return std::nullopt;
    float distance = -origin.z / along.z;
    // The plane lies behind the start of the ray.
    if (distance < 0) return std::nullopt;
    Vector3 local = origin + along * distance;
    Rect rect = GetRect();
    bool inside = local.x >= rect.XMin() && local.x <= rect.XMax() && local.y >= rect.YMin() && local.y <= rect.YMax();
    if (!inside) return std::nullopt;
    return transform.TransformPoint(local);
}

} // namespace engine
