#pragma once

#include "engine/cameras/follow_offset.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "games/fenwix/acceleration_controller.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

class FNX_Reactor;

/// The booster car's side of the track: it takes the boosters it drives through, lighting one reactor each, starts
/// the launch in the finish zone, and widens and pulls in the camera as the car speeds up.
class FNX_PlayerCollisionHandler : public engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<VehicleController> vehicleController;
    engine::Ref<FNX_AccelerationController> accelerationController;
    engine::Ref<engine::Transform> reactors; ///< Hidden children, shown one a booster in child order.
    int collectedReactors = 0;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::FollowOffset> virtualCameraTransposer;
    float forwardSpeed = 1; ///< Units a second.
    float minSpeed = 2;     ///< Units a second.
    float maxSpeed = 20;    ///< Units a second.
    float lowFov = 55;      ///< Degrees.
    float highFov = 75;     ///< Degrees.
    float lowZOffset = -4;
    float highZOffset = -3;

private:
    void FindVirtualCamera();
    void CollectBooster(FNX_Reactor& booster);
};

} // namespace octolane
