#pragma once

#include "engine/scene/component.h"

namespace octolane {

/// Settings of a sideways strafe, for the games that read them; it has no behaviour of its own.
class HorizontalStrafing : public engine::Component {
public:
    float width = 3.5f; ///< World units.
    float duration = 1; ///< Seconds.
};

} // namespace octolane
