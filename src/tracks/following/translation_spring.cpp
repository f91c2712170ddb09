/*
 * Turns the gap to a target into one step's displacement, adding a catch-up part to an eased pull.
 */
#include "tracks/following/translation_spring.h"

#include "engine/core/reflection.h"
#include "foundation/maths/math_util.h"

namespace octolane {

engine::Vector3 TranslationSpring::ComputeDisplacement(engine::Vector3 delta, float deltaTime) const {
    if (fullForceDistance == 0) return delta;
    engine::Vector3 velocity;
    const engine::Vector3 direction = delta.Normalized();
    float distance = delta.Magnitude();
    if (maxDistance > 0 && distance > maxDistance) {
        // Dividing by the time here cancels the final multiplication, so the excess is covered in
        // one step: at distance 12 with a limit of 10, 2 units plus the pull at 10.
        velocity = direction * (distance - maxDistance) / deltaTime;
        distance = maxDistance;
    }
    if (distance > noForceDistance)
        velocity += direction * MathUtil::Interpolate(distance, noForceDistance, fullForceDistance, 0, force, ease);
    return velocity * deltaTime;
}

REFLECT_STRUCT(TranslationSpring) { FIELDS(noForceDistance, fullForceDistance, force, maxDistance, ease); }

} // namespace octolane
