/*
 * Sends a figure round four fixed corners at a steady pace, starting somewhere along a side so
 * that a crowd is spread out. OnStart launches Walk, which calls WalkTowards once a frame to step
 * and turn together. The corners are derived from the starting position, so PathPoints has to be
 * read before Walk first moves the transform.
 */
#include "games/mirlow/city/pedestrian.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/random/random_sources.h"

namespace octolane {

constexpr float WalkSpeed = 1.0f; ///< Units per second.
constexpr float CornerReachedDistance = 0.25f;
constexpr float TurnSpeed = 360.0f; ///< Degrees per second: a quarter turn at a corner takes a quarter of a second.
// Long enough for the largest possible turn: 180 degrees at 360 a second is 0.5 seconds.
constexpr float FullTurnSeconds = 180.0f / TurnSpeed;

const std::vector<engine::Vector3>& MRW_Pedestrian::PathPoints() {
    if (_pathPoints.empty()) {
        engine::Vector3 p = GetTransform().Position();
        // Only the diagonal turns with the pedestrian; the sides stay along world X and Z.
        // Unrotated at the origin, (9, 0, 9) gives the corners (0, 0, 0), (9, 0, 0), (9, 0, 9) and
        // (0, 0, 9).
        engine::Vector3 v = GetTransform().TransformVector(oppositeCornerDistance);
        _pathPoints = {p, p + engine::Vector3{v.x, v.y, 0}, p + v, p + engine::Vector3{0, v.y, v.z}};
    }
    return _pathPoints;
}

void MRW_Pedestrian::OnStart() { StartRoutine(Walk()); }

engine::Quaternion MRW_Pedestrian::TurnedTowards(const engine::Vector3& destination, float delta) const {
    const engine::Transform& transform = GetTransform();
    engine::Vector3 heading = destination - transform.Position();
    heading.y = 0;
    // This close to the corner the flat heading is too short to give a steady direction, or is
    // zero, so the current facing is kept.
    if (heading.SqrMagnitude() < CornerReachedDistance * CornerReachedDistance) return transform.Rotation();
    engine::Quaternion facing = engine::Quaternion::LookRotation(heading);
    return engine::Quaternion::RotateTowards(transform.Rotation(), facing, delta * TurnSpeed);
}

void MRW_Pedestrian::WalkTowards(const engine::Vector3& destination, float distance, float delta) {
    engine::Transform& transform = GetTransform();
    engine::Quaternion turned = TurnedTowards(destination, delta);
    transform.SetPositionAndRotation(engine::Vector3::MoveTowards(transform.Position(), destination, distance), turned);
}

engine::Routine MRW_Pedestrian::Walk() {
    const std::vector<engine::Vector3>& corners = PathPoints();
    int count = static_cast<int>(corners.size());
    int i = RandomInt::Range(0, count - 1);
    float along = RandomFloat::Range(0.0f, 1.0f);
    const engine::Vector3& from = corners.at(static_cast<size_t>(i));
    const engine::Vector3& to = corners.at(static_cast<size_t>((i + 1) % count));
    GetTransform().SetPosition(from + (to - from) * along);
    // A step of zero length with half a second of turning makes the figure face its first corner
    // at once.
    WalkTowards(to, 0, FullTurnSeconds);
    for (;;) {
        // Advancing first makes the end of the starting side the first destination; after corner 3
        // the index wraps to 0.
        i = (i + 1) % count;
        engine::Vector3 destination = corners.at(static_cast<size_t>(i));
        while (engine::Vector3::Distance(GetTransform().Position(), destination) > CornerReachedDistance) {
            float delta = static_cast<float>(engine::Time::Delta());
            WalkTowards(destination, delta * WalkSpeed, delta);
            co_await engine::NextFrame();
        }
        // Yields even when the next corner is already within reach. Without it, a rectangle with
        // no size would spin here for ever and freeze the game.
        co_await engine::NextFrame();
    }
}

REFLECT(MRW_Pedestrian, engine::Component) { FIELDS(oppositeCornerDistance, _pathPoints); }

} // namespace octolane
