#pragma once

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "graphics/colors/color_palette.h"

namespace octolane {

/// A block template of an endless track: its size, and the connectors where it joins the blocks before and after.
class PatternTrackBlock : public engine::Component {
public:
    /// Moves the block so that its IN connector lies on the position.
    void AlignOn(engine::Vector3 position);
    /// Moves the block so that its IN connector lies on the other block's OUT connector.
    void AlignOn(const PatternTrackBlock& block);

    engine::Bounds bounds{{}, {0.5f, 0.5f, 0.5f}}; ///< In the block's space; only the size is used.
    engine::Ref<engine::Transform> inConnector;
    engine::Ref<engine::Transform> outConnector;
    bool drawDebug = true;
    engine::Color debugColor = ColorPalette::limeGreen;
};

} // namespace octolane
