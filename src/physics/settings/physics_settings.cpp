/*
 * Copies authored physics numbers into the engine once, at wake, and only where the matching
 * override flag is set: a time step shared by the whole engine, and iteration counts for a single
 * body.
 */
#include "physics/settings/physics_settings.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace octolane {

namespace {
constexpr float NotChosen = -1;
constexpr float ShortestStep = 0.01f; ///< Seconds.
constexpr float LongestStep = 1;      ///< Seconds.
} // namespace

void SetPhysicTimeStep::OnWake() {
    // The test against 0 keeps an unchosen -1 away from the engine's clock.
    if (overrideProjectSetting && fixedTimestep > 0) engine::Time::SetFixedDelta(fixedTimestep);
}

void SetPhysicTimeStep::OnValidate() {
    // Must run before the clamp, which would turn an unchosen -1 into 0.01 and lose the engine's
    // current step.
    if (fixedTimestep == NotChosen) fixedTimestep = static_cast<float>(engine::Time::FixedDelta());
    fixedTimestep = std::clamp(fixedTimestep, ShortestStep, LongestStep);
}

void SetRigidbodySolverParameters::OnAuthored() {
    solverIterations = engine::Physics::DefaultSolverIterations();
    solverVelocityIterations = engine::Physics::DefaultSolverVelocityIterations();
}

void SetRigidbodySolverParameters::OnWake() {
    // Dereferenced unchecked, so the object must carry a body.
    engine::Rigidbody& body = *GetComponent<engine::Rigidbody>();
    if (overrideSolverIterations) body.SetSolverIterations(solverIterations);
    if (overrideSolverVelocityIterations) body.SetSolverVelocityIterations(solverVelocityIterations);
}

REFLECT(SetPhysicTimeStep, engine::Component) { FIELDS(overrideProjectSetting, fixedTimestep); }
REFLECT(SetRigidbodySolverParameters, engine::Component) {
    FIELDS(overrideSolverIterations, solverIterations, overrideSolverVelocityIterations, solverVelocityIterations);
}

} // namespace octolane
