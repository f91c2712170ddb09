#pragma once

#include "engine/cameras/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

class HVY_PlayerCar;

/// Points the virtual camera beside it at each new car.
class HVY_VirtualCamera : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

private:
    void SpawnPlayerCar(HVY_PlayerCar& playerCar);
};

} // namespace octolane
