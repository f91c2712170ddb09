/*
 * Copies a source's transform onto a target in world or local space, with a separate choice for
 * rotation, scale and position. Rotation and position pass through CopyVector, which mixes chosen
 * source axes into the target's current value; scale is copied whole. An update does nothing until
 * both transforms are set.
 */
#include "tracks/following/copy_transform.h"

#include <stdexcept>

#include "foundation/scene/transform_placement.h"

namespace octolane {

using engine::Vector3;

// Source (2, 3, 4), target (10, 20, 30), axis XZ and factor (1, 1, 0.5) give (2, 20, 2): y keeps
// the target's value and its factor is ignored. The arguments are copies, so the caller must store
// the result. A value outside the enum throws.
Vector3 CopyTransform::CopyVector(Vector3 source, Vector3 target, CopyAxis axis, Vector3 factor) {
    auto take = [&](int i) { target[i] = source[i] * factor[i]; };
    switch (axis) {
    case CopyAxis::X: take(0); break;
    case CopyAxis::Y: take(1); break;
    case CopyAxis::Z: take(2); break;
    case CopyAxis::XZ: take(0), take(2); break;
    case CopyAxis::XY: take(0), take(1); break;
    case CopyAxis::ZY: take(1), take(2); break;
    case CopyAxis::XYZ: take(0), take(1), take(2); break;
    default: throw std::invalid_argument("axis");
    }
    return target;
}

void CopyTransform::OnAuthored() { targetTransform = &GetTransform(); }

void CopyTransform::OnUpdate() {
    if (!sourceTransform || !targetTransform) return;
    // Position comes last because a local offset is turned by the target's rotation, which must
    // already be this update's.
    CopyRotation(*sourceTransform, *targetTransform);
    CopyScale(*sourceTransform, *targetTransform);
    CopyPosition(*sourceTransform, *targetTransform);
}

// The factor multiplies the angles as read: 350 degrees at 0.5 becomes 175, although 350 and -10
// are the same turn.
void CopyTransform::CopyRotation(const engine::Transform& source, engine::Transform& target) const {
    if (copyRotation == CopySpace::World)
        target.SetEulerAngles(
            CopyVector(source.EulerAngles(), target.EulerAngles(), copyRotationAxis, copyRotationFactor));
    if (copyRotation == CopySpace::Local)
        target.SetLocalEulerAngles(
            CopyVector(source.LocalEulerAngles(), target.LocalEulerAngles(), copyRotationAxis, copyRotationFactor));
}

void CopyTransform::CopyScale(const engine::Transform& source, engine::Transform& target) const {
    if (copyScale == CopySpace::World) TransformExtensions::CopyScaleFrom(target, source);
    if (copyScale == CopySpace::Local) target.SetLocalScale(source.LocalScale());
}

void CopyTransform::CopyPosition(const engine::Transform& source, engine::Transform& target) const {
    switch (copyPosition) {
    // Leaves before the offset is added; on a position that is not copied afresh, the offset would
    // pile up with every update.
    case CopySpace::None: return;
    case CopySpace::World:
        target.SetPosition(CopyVector(source.Position(), target.Position(), copyPositionAxis, copyPositionFactor));
        break;
    case CopySpace::Local:
        target.SetLocalPosition(
            CopyVector(source.LocalPosition(), target.LocalPosition(), copyPositionAxis, copyPositionFactor));
        break;
    }
    // The offset is added to the world position even after a local copy; offsetSpace only decides
    // whose axes it follows.
    if (offsetSpace == OffsetSpace::World) target.SetPosition(target.Position() + offset);
    if (offsetSpace == OffsetSpace::Local) target.SetPosition(target.Position() + target.TransformVector(offset));
}

REFLECT_ENUM(CopySpace, None, Local, World)
REFLECT_ENUM(CopyAxis, X, Y, Z, XZ, XY, ZY, XYZ)
REFLECT_ENUM(OffsetSpace, None, Local, World)
REFLECT(CopyTransform, UpdateableBehaviour) {
    FIELDS(targetTransform, sourceTransform, copyPosition, copyPositionAxis, offsetSpace, offset, copyPositionFactor,
           copyRotation, copyRotationAxis, copyRotationFactor, copyScale, isActiveInEditor);
}

} // namespace octolane
