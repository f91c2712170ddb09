/*
 * Turns the camera on its own object to each car the garage announces, following and looking at
 * the same target.
 */
#include "games/halvoy/virtual_camera.h"

#include "games/halvoy/garage.h"
#include "games/halvoy/player_car.h"

namespace octolane {

void HVY_VirtualCamera::OnWake() { HVY_Garage::SpawnPlayerCar().Add(this, &HVY_VirtualCamera::SpawnPlayerCar); }

// The event is static and can outlive this camera, so the subscription must be removed.
void HVY_VirtualCamera::OnDestroy() { HVY_Garage::SpawnPlayerCar().Remove(this, &HVY_VirtualCamera::SpawnPlayerCar); }

void HVY_VirtualCamera::SpawnPlayerCar(HVY_PlayerCar& playerCar) {
    engine::VirtualCamera& camera = *GetComponent<engine::VirtualCamera>();
    camera.SetFollow(playerCar.cameraTarget.Get());
    camera.SetLookAt(playerCar.cameraTarget.Get());
}

REFLECT(HVY_VirtualCamera, engine::Component) {}

} // namespace octolane
