#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

/// The rectangle of a UI element: placed against its parent's rectangle by anchors (fractions of the parent), a pivot
/// (a fraction of its own size), an anchored position and a size delta. It drives the object's transform: the
/// anchored position and the transform's position are one value seen two ways, so a write to either is read back at
/// once through the other, and a parent's change of size moves and stretches its children as their anchors say.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    /// Keeps the anchored position; the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);

    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The size beyond what the anchors span.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    /// The lower-left corner's offset from the lower-left anchor, and the upper-right's from the upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in its own space: the pivot is at the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    /// Changes the size delta so that the rectangle has this size along one axis (0 x, 1 y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// Where a ray meets the rectangle's plane inside the rectangle, in world space; nothing when it misses.
    std::optional<Vector3> Raycast(const Ray& ray) const;

    RectTransform* ParentRectTransform() const;

    void OnWake() override;

private:
    REFLECT_FRIEND(RectTransform);

    /// The rectangle of the parent in the parent's space; a root's is empty, at the origin.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    /// Takes the anchored position from the transform when something else has moved it since.
    void Sync() const;
    /// Brings the children's anchored positions up to date before this rectangle changes under them.
    void SyncChildren() const;
    /// Puts the transform where the anchored position says, then the children, whose parent rectangle may have
    /// changed with this one.
    void Reposition();
    template <class F>
    void Change(F&& change);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    mutable Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100}; ///< Units of the parent.
    Vector2 pivot{0.5f, 0.5f};
    mutable Vector3 syncedLocalPosition;
    mutable bool synced = false;
    // The parent's rectangle, asked for at every read of this one: kept while the parent is the same object and
    // its rectangle is there.
    mutable const SceneObject* parentSeen = nullptr;
    mutable Ref<RectTransform> parentRect;
};

} // namespace engine
