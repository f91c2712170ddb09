/*
 * Registers the axis flags, the display choice and the component's fields for reflection, using an
 * alias to give the nested enum a plain name.
 */
#include "diagnostics/gizmos/gizmo_transform.h"

namespace octolane {

REFLECT_ENUM(TransformAxis, None, Forward, Backward, Left, Right, Up, Down, All, Positives, ForwardRight, ForwardUp,
             UpRight);
using GizmoTransformDisplay = GizmoTransform::DisplayEnvironnement;
REFLECT_ENUM(GizmoTransformDisplay, EditorAndGame, Editor, Game);
REFLECT(GizmoTransform, engine::Component) {
    FIELDS(isActive, displayIn, arrowLength, depthTest, axis, xAxisColor, yAxisColor, zAxisColor);
}

} // namespace octolane
