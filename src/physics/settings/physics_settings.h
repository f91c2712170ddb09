#pragma once

#include "engine/scene/component.h"

namespace octolane {

/// Sets the engine's physics step when its object wakes; the step stays set after its scene is gone.
class SetPhysicTimeStep : public engine::Component {
public:
    void OnWake() override;
    void OnValidate() override;

    bool overrideProjectSetting = false;
    float fixedTimestep = -1; ///< Seconds; -1 until chosen.
};

/// Sets the solver iterations of the body on its own object when the object wakes.
class SetRigidbodySolverParameters : public engine::Component {
public:
    void OnAuthored() override;
    void OnWake() override;

    bool overrideSolverIterations = false;
    int solverIterations = 6;
    bool overrideSolverVelocityIterations = false;
    int solverVelocityIterations = 1;
};

} // namespace octolane
