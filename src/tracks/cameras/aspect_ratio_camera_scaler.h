#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "graphics/colors/color_palette.h"

namespace octolane {

/// Moves a camera along its forward axis once, when it wakes, so that a reference width at a reference object stays
/// in view whatever the screen's aspect ratio.
class AspectRatioCameraScaler : public engine::Component {
public:
    void Apply();

    void OnWake() override { Apply(); }

    bool isActiveInEditor = false;
    engine::Vector2 referenceResolution{1920, 1080}; ///< Pixels of the screen the level was framed on.
    float referenceDistance = 5;                     ///< Units from the camera to the reference object.
    float referenceWidth = 2;                        ///< Units; recomputed by Apply.
    engine::Ref<engine::Transform> referenceObject;
    engine::Color viewportColor = ColorPalette::yellowOrange;
    engine::Color desiredViewportColor = ColorPalette::limeGreen;
};

} // namespace octolane
