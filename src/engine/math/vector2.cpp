/*
 * Runs the 2D spring through Vector3::SmoothDamp with z at zero throughout, then writes the
 * updated velocity back to the caller for the next step.
 */
#include "engine/math/vector2.h"

#include "engine/math/vector3.h"

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 velocity(currentVelocity);
    Vector3 result = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = velocity.XY();
    return result.XY();
}

} // namespace engine
