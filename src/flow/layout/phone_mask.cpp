/*
 * Carries a phone mask's settings over to the scene objects it refers to. Nothing here watches the
 * fields, so a changed setting shows only after the next UpdateVisibility call. References left
 * unset are skipped, so a mask may have just some of its parts.
 */
#include "flow/layout/phone_mask.h"

#include "engine/scene/transform.h"

namespace octolane {
namespace {
// Degrees about z. Portrait takes the default branch, as does a value outside the enum.
float ViewAngle(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::PortraitUpsideDown: return 180.0f;
    case ScreenOrientation::LandscapeLeft: return -90.0f;
    case ScreenOrientation::LandscapeRight: return 90.0f;
    default: return 0.0f;
    }
}

void Show(engine::Ref<engine::SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, so whatever else sits on or under it goes with it.
void Show(engine::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}
} // namespace

void PhoneMask::UpdateVisibility() {
    ApplyOrientation();
    Show(camera.Get(), showMask);
    Show(canvas.Get(), showMask);
    Show(maskZone, showMask);
    Show(statusBarZone, showZones);
    Show(safeZone, showZones);
    Show(homeBarZone, showZones);
    Show(margins, showMargins);
    Show(referenceZone, showReferenceZone);
    Show(homeBar, showHomeBar);
    // Sized even while showMargins is off, so the width is already right when they are shown.
    for (engine::Ref<engine::RectTransform> margin : {leftMargin, rightMargin})
        if (margin) margin->SetSizeDelta({marginSize, 0});
}

void PhoneMask::ApplyOrientation() {
    engine::Vector3 angles{0, 0, ViewAngle(orientation)};
    // The angle is set, not added, so repeated calls do not turn the parts further.
    for (engine::Ref<engine::RectTransform> turned : {mask, referenceZoneBackground})
        if (turned) turned->Object().GetTransform().SetLocalEulerAngles(angles);
}

REFLECT_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);
REFLECT_ENUM(PhoneMaskDevice, IPHONE_X);
REFLECT(PhoneMask, engine::Component) {
    FIELDS(device, orientation, marginSize, showMask, showZones, showHomeBar, showReferenceZone, showMargins, camera,
           canvas, homeBar, statusBarZone, homeBarZone, safeZone, margins, maskZone, referenceZone, mask,
           referenceZoneBackground, leftMargin, rightMargin);
}

} // namespace octolane
