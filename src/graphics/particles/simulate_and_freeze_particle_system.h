#pragma once

#include "engine/scene/component.h"

namespace octolane {

/// Shows its particle system frozen at a chosen moment: restarted, run forward in fixed steps, then paused.
class SimulateAndFreezeParticleSystem : public engine::Component {
public:
    void OnStart() override;

private:
    REFLECT_FRIEND(SimulateAndFreezeParticleSystem);

    float timeOfFreeze = 0.0f; ///< Seconds after the start.
};

} // namespace octolane
