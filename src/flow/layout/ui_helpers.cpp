/*
 * Fits a pane to its parent, and adds or removes the raycaster of the nearest canvas above a
 * transform.
 */
#include "flow/layout/ui_helpers.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/layout/canvas.h"
#include "flow/layout/rect_transform_extensions.h"

namespace octolane {

// Four zero insets make the rectangle span its parent; an object without a RectTransform is left
// as it is.
void IPhoneXAwarePane::ApplyInsets() {
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
        RectTransformUtil::ApplyNormalizedInsets(*rect, 0, 0, 0, 0);
}

namespace {
engine::Canvas* CanvasAbove(engine::Transform& transform) {
    return transform.Object().GetComponentInParent<engine::Canvas>(true);
}
} // namespace

void CanvasUtil::InstallGraphicRaycasterOnCanvas(engine::Transform& transform) {
    if (engine::Canvas* canvas = CanvasAbove(transform)) canvas->Object().AddComponent<engine::GraphicRaycaster>();
}

void CanvasUtil::UninstallGraphicRaycasterOnCanvas(engine::Transform& transform) {
    engine::Canvas* canvas = CanvasAbove(transform);
    if (!canvas) return;
    // Only the raycaster component is destroyed; the canvas and its object stay.
    if (auto* raycaster = canvas->Object().GetComponent<engine::GraphicRaycaster>()) engine::Destroy(*raycaster);
}

REFLECT(IPhoneXAwarePane, engine::Component) {}
REFLECT(SimpleButton, Clickable) {}
REFLECT(UnselectAllOnStart, engine::Component) {}

} // namespace octolane
