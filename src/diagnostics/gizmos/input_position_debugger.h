#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane {

/// A cross-hair that follows the engine's own pointer on a canvas of the reference resolution, and posts the
/// pointer's place in the view as the watched value "mp".
class InputPositionDebugger : public engine::Component {
public:
    engine::Vector2 referenceResolution{1080, 1920}; ///< Canvas units of the whole view.
    engine::Ref<engine::RectTransform> vLine;        ///< The child "VLine", found at wake.
    engine::Ref<engine::RectTransform> hLine;        ///< The child "HLine", found at wake.

    void OnWake() override;
    void OnFrame() override;
};

} // namespace octolane
