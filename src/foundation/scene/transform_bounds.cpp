/*
 * Maps boxes, sizes and rectangles through a transform, and reads or writes the positions of its
 * direct children. Boxes are mapped by their centre and three half-axes instead of eight corners,
 * and the result is again aligned to the axes. The pivot functions move a transform while its
 * children stay where they are in the world.
 */
#include "foundation/scene/transform_bounds.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "foundation/scene/transform_search.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Bounds;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The size of the box that holds a box whose three half-axes are a, b and c.
Vector3 SizeOfAxes(Vector3 a, Vector3 b, Vector3 c) {
    // Absolute values keep opposite directions from cancelling out. Half-extents (2, 1, 0) turned
    // by 90 degrees about z become the axes (0, 2, 0) and (-1, 0, 0), which add up to (1, 2, 0)
    // and give the size (2, 4, 0).
    Vector3 abs[] = {Vector3Extensions::Abs(a), Vector3Extensions::Abs(b), Vector3Extensions::Abs(c)};
    return (abs[0] + abs[1] + abs[2]) * 2.0f;
}

template <class MapSize>
Vector2 MapSizeLength(Vector2 size, MapSize map) {
    // Maps only the length and keeps the proportions, so a turned parent cannot swap or negate
    // width and height. Size (3, 4) under a uniform scale of 2 has the mapped length 10, and (0.6,
    // 0.8) * 10 gives (6, 8).
    return size.Normalized() * map(Vector3(size.x, size.y, 0)).Magnitude();
}

template <class Read>
Bounds BoundsOfChildren(const Transform& transform, Read read) {
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i)
        points.push_back(read(transform.GetChild(i)));
    return Vector3Extensions::ComputeBounds(points);
}

} // namespace

Bounds TransformExtensions::TransformLocalBounds(const Transform& self, const Bounds& localBounds) {
    Vector3 e = localBounds.extents;
    Vector3 size = SizeOfAxes(self.TransformVector({e.x, 0, 0}), self.TransformVector({0, e.y, 0}),
                              self.TransformVector({0, 0, e.z}));
    // Only the centre is mapped as a point and takes the translation; the half-axes are mapped as
    // vectors, which have none.
    return Bounds::FromCenterSize(self.TransformPoint(localBounds.center), size);
}

Bounds TransformExtensions::AxisAlignWorldBounds(const Transform& self, const Bounds& worldBounds) {
    Vector3 e = worldBounds.extents;
    // Directions are turned but not scaled, so the size is in world units measured along this
    // transform's axes, while the centre stays in world space.
    Vector3 size = SizeOfAxes(self.InverseTransformDirection({e.x, 0, 0}), self.InverseTransformDirection({0, e.y, 0}),
                              self.InverseTransformDirection({0, 0, e.z}));
    return Bounds::FromCenterSize(worldBounds.center, size);
}

Vector2 TransformExtensions::TransformSize(const Transform& parent, Vector2 size) {
    return MapSizeLength(size, [&](Vector3 v) { return parent.TransformVector(v); });
}

Vector2 TransformExtensions::InverseTransformSize(const Transform& parent, Vector2 size) {
    return MapSizeLength(size, [&](Vector3 v) { return parent.InverseTransformVector(v); });
}

engine::Rect TransformExtensions::TransformRect(const Transform& parent, const engine::Rect& rect) {
    Vector2 center = parent.TransformPoint(Vector3(rect.Center(), 0)).XY();
    Vector2 size = TransformSize(parent, rect.Size());
    // Rebuilds the minimum corner from the mapped centre. With the parent at (10, 0) and scale 2,
    // a rectangle of size (2, 2) centred on (1, 0) gets centre (12, 0), size (4, 4) and corner
    // (10, -2).
    return {center - size * 0.5f, size};
}

Bounds TransformExtensions::ComputeBoundsFromChildPositions(const Transform& transform) {
    return BoundsOfChildren(transform, [](const Transform& child) { return child.Position(); });
}

Bounds TransformExtensions::ComputeBoundsFromChildLocalPositions(const Transform& transform) {
    return BoundsOfChildren(transform, [](const Transform& child) { return child.LocalPosition(); });
}

// Entry i belongs to child i, so the list can be handed back to SetChildsPositions as long as the
// children and their order have not changed.
std::vector<Vector3> TransformExtensions::GetChildsPositions(const Transform& transform) {
    std::vector<Vector3> positions;
    positions.reserve(static_cast<size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i)
        positions.push_back(transform.GetChild(i).Position());
    return positions;
}

std::vector<Vector3> TransformExtensions::GetChildsLocalPositions(const Transform& transform) {
    std::vector<Vector3> positions;
    positions.reserve(static_cast<size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i)
        positions.push_back(transform.GetChild(i).LocalPosition());
    return positions;
}

void TransformExtensions::SetChildsLocalPositions(Transform& transform, const std::vector<Vector3>& localPositions) {
    // Needs at least one entry per child and ignores extra ones. A shorter list makes at() throw
    // std::out_of_range after the earlier children have already been moved.
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.GetChild(i).SetLocalPosition(localPositions.at(static_cast<size_t>(i)));
}

void TransformExtensions::SetChildsPositions(Transform& transform, const std::vector<Vector3>& positions) {
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.GetChild(i).SetPosition(positions.at(static_cast<size_t>(i)));
}

// Computes the arithmetic mean, not the middle value: x positions 0, 0 and 9 give 3. The list must
// not be empty, because its size is the divisor.
Vector3 TransformUtility::GetMedianPosition(const std::vector<Transform*>& list) {
    Vector3 sum;
    for (const Transform* transform : list)
        sum += transform->Position();
    return sum / static_cast<float>(list.size());
}

void TransformUtility::SetPivotPosition(Transform& self, Vector3 worldPosition) {
    Vector3 delta = worldPosition - self.Position();
    if (delta == Vector3::Zero()) return;
    self.SetPosition(worldPosition);
    for (int i = 0; i < self.ChildCount(); ++i) {
        Transform& child = self.GetChild(i);
        // Takes back the shift that the child received from its parent: when the pivot goes from x
        // 0 to 2, a child at 5 is carried to 7 and returned to 5. Deeper descendants follow their
        // own parents and need no correction.
        child.SetPosition(child.Position() - delta);
    }
}

void TransformUtility::SetPivotLocalPosition(Transform& self, Vector3 localPosition) {
    const Transform* parent = self.Parent();
    // SetPivotPosition expects a world position, so the local one goes through the parent first;
    // for a root the two are the same.
    SetPivotPosition(self, parent ? parent->TransformPoint(localPosition) : localPosition);
}

std::vector<Transform*> TransformUtility::DedupChildren(const std::vector<Transform*>& list) {
    std::vector<Transform*> tops;
    for (Transform* item : list) {
        bool hasAncestorInList = false;
        // An item is never tested against its own pointer, so an object listed twice is kept
        // twice; list order is kept as well.
        for (const Transform* other : list)
            if (other != item && TransformExtensions::IsParentOf(*other, *item)) hasAncestorInList = true;
        if (!hasAncestorInList) tops.push_back(item);
    }
    return tops;
}

} // namespace octolane
