/*
 * Two child lines are looked up at wake and then follow the pointer at each frame, one across and
 * one up and down, while the pointer's centred position is posted to the debug console under the
 * object's name.
 */
#include "diagnostics/gizmos/input_position_debugger.h"

#include "diagnostics/console/debug_console.h"
#include "engine/input/input.h"
#include "engine/render/scene/camera.h"
#include "foundation/scene/transform_search.h"
#include "foundation/vectors/vector2_extensions.h"

namespace octolane {

constexpr std::string_view PointerValueName = "mp";

void InputPositionDebugger::OnWake() {
    vLine = TransformExtensions::Find<engine::RectTransform>(GetTransform(), "VLine");
    hLine = TransformExtensions::Find<engine::RectTransform>(GetTransform(), "HLine");
}

// Without a main camera there is no view to place the pointer in, so nothing moves and nothing is posted.
void InputPositionDebugger::OnFrame() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 view = camera->ScreenToViewportPoint(engine::Input::MousePosition());
    // Moves the origin to the middle of the view. A viewport x of 0.75 becomes 0.25, which a
    // reference width of 1920 turns into 480.
    engine::Vector2 centred{view.x - 0.5f, view.y - 0.5f};
    // Each line is checked on its own and moves along one coordinate, keeping the other.
    if (engine::RectTransform* line = vLine.Get())
        line->SetAnchoredPosition(
            Vector2Extensions::WithX(line->AnchoredPosition(), centred.x * referenceResolution.x));
    if (engine::RectTransform* line = hLine.Get())
        line->SetAnchoredPosition(
            Vector2Extensions::WithY(line->AnchoredPosition(), centred.y * referenceResolution.y));
    // Posted even when a line is absent; z is passed on unchanged.
    DebugConsole::LogVar(Object().Name(), PointerValueName, engine::Vector3{centred.x, centred.y, view.z});
}

REFLECT(InputPositionDebugger, engine::Component) { FIELDS(referenceResolution, vLine, hLine); }

} // namespace octolane
