#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// Spins a body so that one of its own axes turns toward a world direction, harder the farther off it is.
class AxisStabilizer : public UpdateableBehaviour {
public:
    /// The aligned axis in the world where the current spin carries it `stability` frames ahead.
    engine::Vector3 AxisToAlign() const;

    void OnAuthored() override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 axisToAlign = engine::Vector3::Up(); ///< In the object's space.
    engine::Vector3 targetAxis = engine::Vector3::Up();  ///< In the world.
    float zeroAccelerationAngle = 0;                     ///< Degrees, 0..180; no correction at or below it.
    float fullAccelerationAngle = 180;                   ///< Degrees, 0..180.
    float angularAcceleration = 180;                     ///< Degrees a second, added once an update.
    EaseType angularAccelerationEase = EaseType::Linear;
    float maxAngularAcceleration = 0; ///< Degrees a second; 0 for no cap.
    float stability = 1;              ///< Frames of spin to look ahead.
    bool occilate = true;             ///< Add the correction to the spin rather than replace it.

protected:
    void OnUpdate() override;
};

} // namespace octolane
