#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/component.h"
#include "graphics/colors/color_palette.h"

namespace octolane {

/// Shows the view volume of the camera on its object whenever gizmos are drawn, as debug lines that a DebugDraw in
/// the scene draws.
class GizmoCamera : public engine::Component {
public:
    bool DisplayGizmo = true;
    engine::Color color = ColorPalette::magenta;
    bool drawSightLine = false; ///< Adds a half-transparent line along the view, out to the far plane.

    void OnDrawGizmos() override;
};

/// The camera gizmo of old scenes, kept so that they load: it finds its camera when it wakes.
class deprecated_GizmoCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    bool isDrawingGizmo = true;

    void OnWake() override;
    void OnValidate() override;
};

} // namespace octolane
