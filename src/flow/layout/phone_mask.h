#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane {

/// How the device is held.
enum class ScreenOrientation : int32_t { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// The phone whose screen a mask previews.
enum class PhoneMaskDevice : int32_t { IPHONE_X = 0 };

/// A preview of a phone screen's cut-outs and safe zones, shown over a screen while it is laid out.
class PhoneMask : public engine::Component {
public:
    using Device = PhoneMaskDevice;

    /// Turns the mask to the orientation, then shows the parts asked for and sizes the margins.
    void UpdateVisibility();

    Device device = Device::IPHONE_X;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    float marginSize = 0.0f; ///< Width of each side margin, in canvas units.
    bool showMask = false;
    bool showZones = false;
    bool showHomeBar = false;
    bool showReferenceZone = false;
    bool showMargins = false;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SceneObject> homeBar;
    engine::Ref<engine::SceneObject> statusBarZone;
    engine::Ref<engine::SceneObject> homeBarZone;
    engine::Ref<engine::SceneObject> safeZone;
    engine::Ref<engine::SceneObject> margins;
    engine::Ref<engine::SceneObject> maskZone;
    engine::Ref<engine::SceneObject> referenceZone;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RectTransform> referenceZoneBackground;
    engine::Ref<engine::RectTransform> leftMargin;
    engine::Ref<engine::RectTransform> rightMargin;

private:
    void ApplyOrientation();
};

} // namespace octolane
