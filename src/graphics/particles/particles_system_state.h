#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "graphics/particles/particles_array.h"

namespace octolane {

/// Loads a stored snapshot of particles into the particle system of its object.
class ParticlesSystemState : public engine::Component {
public:
    void Capture();
    void Restore();

private:
    REFLECT_FRIEND(ParticlesSystemState);

    engine::Ref<ParticlesArray> particleArray;
};

} // namespace octolane
