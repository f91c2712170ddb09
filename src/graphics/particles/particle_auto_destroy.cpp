/*
 * On wake, each particle system found under the object is set to report its stop and gets a
 * listener on its own object. The listeners forward the stops to the owner, which crosses the
 * system off allSystems and destroys its object when the last one is gone.
 */
#include "graphics/particles/particle_auto_destroy.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/collections/list_and_array_extensions.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

void ParticleAutoDestroyCallbackListener::Initialize(engine::ParticleSystem& system, ParticleAutoDestroy& owner) {
    ps = system;
    particleAutoDestroy = owner;
}

void ParticleAutoDestroyCallbackListener::OnParticleSystemStopped(engine::ParticleSystem& system) {
    if (particleAutoDestroy) particleAutoDestroy->OnParticleSystemHasStopped(system);
}

void ParticleAutoDestroy::OnWake() {
    allSystems.clear();
    engine::RecycledVector<engine::ParticleSystem*> systems;
    Object().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) {
        // Without this stop action the engine would not call the listener, and the system would
        // stay in the list.
        system->Main().stopAction = engine::ParticleStopAction::Callback;
        system->Object().AddComponent<ParticleAutoDestroyCallbackListener>().Initialize(*system, *this);
        allSystems.emplace_back(*system);
    }
    if (stopEmissionAfter > 0) StartRoutine(StopEmissionAfter());
}

engine::Routine ParticleAutoDestroy::StopEmissionAfter() {
    co_await engine::Seconds(stopEmissionAfter);
    for (const auto& system : allSystems)
        if (system) system->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void ParticleAutoDestroy::OnParticleSystemHasStopped(engine::ParticleSystem& ps) {
    auto found = std::find_if(allSystems.begin(), allSystems.end(), [&](const auto& s) { return s.Get() == &ps; });
    // A second report from the same system ends here, so it cannot trigger another destruction.
    if (found == allSystems.end()) return;
    // The order of the list carries no meaning, so the last entry may fill the gap.
    ListAndArrayExtensions::RemoveBySwappingWithLast(allSystems, static_cast<int>(found - allSystems.begin()));
    if (allSystems.empty()) GameObjectExtensions::DestroySelf(Object());
}

REFLECT(ParticleAutoDestroyCallbackListener, engine::Component) { FIELDS(ps, particleAutoDestroy); }
REFLECT(ParticleAutoDestroy, engine::Component) { FIELDS(stopEmissionAfter); }

} // namespace octolane
