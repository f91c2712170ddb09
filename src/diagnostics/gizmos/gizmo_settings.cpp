/*
 * Registers the gizmo settings and their fields for reflection and adds no behaviour, so a new
 * field in one of these classes needs an entry in its list too.
 */
#include "diagnostics/gizmos/gizmo_settings.h"

namespace octolane {

REFLECT(GizmoArmature, engine::Component) {
    FIELDS(boneWidth, lockedBoneColor, boneColor, hoveredBoneColor, selectedBoneColor, drawNames, lockSelectionKeyCode,
           lockBonesSelection, autoLockOnSelection, boneSelectionDistance, hoverSelectKeyCode);
}
REFLECT(GizmoAxisLine, engine::Component) { FIELDS(length, color); }
REFLECT(GizmoCollider, engine::Component) {}
REFLECT(GizmoNavmeshPath, engine::Component) { FIELDS(color, navMeshAgent); }
REFLECT(GizmoPlane, engine::Component) { FIELDS(xScale, zScale, upLength, color); }
REFLECT(GizmoPoint, engine::Component) { FIELDS(scale, color, depthTest); }

using GizmoSphereDrawMode = GizmoSphere::DrawMode;
// The alias hands the macro a plain name for the nested enum, whose values are listed in numeric
// order.
REFLECT_ENUM(GizmoSphereDrawMode, SphereAndCircle, Sphere, Circle);
REFLECT(GizmoSphere, engine::Component) { FIELDS(radius, color, depthTest, drawMode); }
REFLECT(GizmoText, engine::Component) { FIELDS(isActive, text, color, offset, fontSize, fontStyle); }

} // namespace octolane
