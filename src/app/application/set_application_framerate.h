#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace octolane {

/// Sets the frame rate that the loop aims for when the scene runs.
class SetApplicationFramerate : public engine::Component {
public:
    bool verticalSync = false; ///< Kept for the engine's vertical sync count, which this platform does not expose.
    int32_t framerate = 120;   ///< Frames a second.

    void OnWake() override;
};

} // namespace octolane
