#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "input/controllers/input_controller.h"
#include "physics/modules/vehicle_acceleration_icm.h"

namespace octolane {

class PDL_RaftPieceCollider;

/// The player's raft: a moving body that carries the pieces' colliders, and a visible boat that carries their
/// graphics.
class PDL_PlayerBoat : public SceneSingleton<PDL_PlayerBoat> {
public:
    engine::Ref<engine::Transform> physic;
    engine::Ref<engine::Transform> graphic;
    engine::Ref<PDL_RaftPieceCollider> rootPieceCollider;
    engine::Ref<VehicleAccelerationICM> accelerationController;
    engine::Ref<InputController> inputController;
};

/// Marks what the raft may touch without harm: the water, loose pieces, the island's shore.
class PDL_UnharmfulCollider : public engine::Component {};

/// On the boat's body: a harmful touch breaks the piece that was hit, and the island's trigger lands the boat.
class PDL_PlayerBoatCollisionHandler : public engine::Component {
public:
    static constexpr float GlideFriction = 4; ///< A second: how the boat slows once landing.
    static constexpr double LandingSeconds = 0.5;

    engine::Ref<PDL_PlayerBoat> boat;
    bool hasReachedIsland = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine LandOnIsland();
};

} // namespace octolane
