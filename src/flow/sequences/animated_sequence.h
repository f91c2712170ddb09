#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

/// One step of the presentation that the level-complete overlay plays after a win.
class AnimatedSequence : public engine::Component {
public:
    /// Called for every step of the list before the first one plays.
    virtual void Initialize();
    virtual engine::Routine Play() = 0;

    bool isHiddenOnStart = false;
};

} // namespace octolane
