#pragma once

#include "engine/core/ref.h"
#include "engine/paths/bezier_path.h"
#include "engine/scene/component.h"

namespace octolane {

/// Keeps an object at a distance along a Bezier path, looping past its end.
class PositionOnPath : public engine::Component {
public:
    void OnFrame() override;

    engine::Ref<engine::BezierPath> path;
    float distance = 0; ///< Units along the path.
};

} // namespace octolane
