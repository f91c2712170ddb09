#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/cameras/camera_noise.h"
#include "engine/core/ref.h"
#include "flow/state/game_state_listener.h"
#include "foundation/maths/motion_laws.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

/// Shakes the camera the harder the faster the train goes, and only while it is played.
class SBK_CameraNoiseFromVehicleSpeed : public GameStateListener<UpdateableBehaviour> {
public:
    void OnAuthored() override;
    void OnWake() override;
    void OnStart() override;

    engine::Ref<VehicleController> vehicleController;
    RangeInterpolation speedToStrength{0, 5, 0, 1}; ///< Forward speed in units a second to a share of the shake.
    engine::Ref<engine::CameraNoise> noise;
    float initialAmplitude = 0; ///< The noise's gain as authored.

protected:
    void OnUpdate() override;

private:
    REFLECT_FRIEND(SBK_CameraNoiseFromVehicleSpeed);

    void GameStateChanged(GameState state) override;
};

} // namespace octolane
