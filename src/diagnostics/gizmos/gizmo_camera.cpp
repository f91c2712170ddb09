/*
 * At each gizmo drawing the camera's near and far rectangles are worked out in local space, moved
 * into the world and queued as debug lines. An older component beside it only looks up its camera
 * and logs messages.
 */
#include "diagnostics/gizmos/gizmo_camera.h"

#include <array>
#include <cmath>

#include "diagnostics/drawing/debug_draw.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace octolane {

constexpr float SightLineAlpha = 0.5f;

namespace {

/// The half width and half height of the view at a distance in front of the camera, in world units.
engine::Vector2 HalfExtentAt(const engine::Camera& camera, float distance) {
    // An orthographic view has the same size at each distance. In perspective, a 60 degree field
    // of view at distance 10 gives 10 * tan(30°), a half height of about 5.77.
    float halfHeight = camera.Orthographic()
                           ? camera.OrthographicSize()
                           : distance * std::tan(camera.FieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    return {halfHeight * camera.Aspect(), halfHeight};
}

} // namespace

// Lines go through the debug drawing, each for one frame update, so the volume follows the camera while gizmos are
// drawn every frame.
void GizmoCamera::OnDrawGizmos() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!DisplayGizmo || !camera) return;
    engine::Transform& transform = GetTransform();
    // Applies rotation and position but not scale, so scaling the object leaves the drawn volume
    // unchanged.
    auto toWorld = [&](engine::Vector3 local) { return transform.Position() + transform.Rotation() * local; };

    float near = camera->NearClipPlane();
    float far = camera->FarClipPlane();
    // Near corners take indices 0 to 3 and far corners 4 to 7, in the same order around, so corner
    // i and corner 4 + i lie on one side edge.
    std::array<engine::Vector3, 8> corners;
    for (int plane = 0; plane < 2; ++plane) {
        float distance = plane == 0 ? near : far;
        engine::Vector2 half = HalfExtentAt(*camera, distance);
        corners[plane * 4 + 0] = toWorld({-half.x, -half.y, distance});
        corners[plane * 4 + 1] = toWorld({half.x, -half.y, distance});
        corners[plane * 4 + 2] = toWorld({half.x, half.y, distance});
        corners[plane * 4 + 3] = toWorld({-half.x, half.y, distance});
    }
    // Each pass queues a near edge, a far edge and the side edge joining them, 12 lines in all.
    // The modulo closes the loop from corner 3 back to 0.
    for (int i = 0; i < 4; ++i) {
        int next = (i + 1) % 4;
        DebugDraw::DrawLine(corners[i], corners[next]).Color(color).KeepForUpdate();
        DebugDraw::DrawLine(corners[4 + i], corners[4 + next]).Color(color).KeepForUpdate();
        DebugDraw::DrawLine(corners[i], corners[4 + i]).Color(color).KeepForUpdate();
    }
    if (drawSightLine) {
        // The fixed alpha replaces that of the chosen colour. The line starts at the camera
        // itself, not at the near plane.
        engine::Color sight{color.r, color.g, color.b, SightLineAlpha};
        DebugDraw::DrawLine(toWorld({}), toWorld({0, 0, far})).Color(sight).KeepForUpdate();
    }
}

void deprecated_GizmoCamera::OnWake() {
    camera = GetComponent<engine::Camera>();
    // A missing camera is only reported; the component stays in place.
    if (!camera) engine::Log::Error("Unable to find component Camera on " + Object().Name(), &Object());
}

void deprecated_GizmoCamera::OnValidate() { engine::Log::Warning("This component is deprecated", this); }

REFLECT(GizmoCamera, engine::Component) { FIELDS(DisplayGizmo, color, drawSightLine); }
REFLECT(deprecated_GizmoCamera, engine::Component) { FIELDS(camera, isDrawingGizmo); }

} // namespace octolane
