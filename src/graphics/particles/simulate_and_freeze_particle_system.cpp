/*
 * On start, runs the object's particle system forward to timeOfFreeze seconds; an object without
 * such a system is left as it is.
 */
#include "graphics/particles/simulate_and_freeze_particle_system.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace octolane {

void SimulateAndFreezeParticleSystem::OnStart() {
    if (auto* system = Object().GetComponent<engine::ParticleSystem>())
        system->Simulate(timeOfFreeze, true, true, true);
}

REFLECT(SimulateAndFreezeParticleSystem, engine::Component) { FIELDS(timeOfFreeze); }

} // namespace octolane
