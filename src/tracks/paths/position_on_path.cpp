/*
 * Sets the object's world position from its distance along the path every frame, and leaves it
 * alone while no path is set.
 */
#include "tracks/paths/position_on_path.h"

#include "engine/scene/transform.h"

namespace octolane {

void PositionOnPath::OnFrame() {
    if (!path) return;
    GetTransform().SetPosition(path->Path().PointAtDistance(distance, engine::EndOfPathInstruction::Loop));
}

REFLECT(PositionOnPath, engine::Component) { FIELDS(path, distance); }

} // namespace octolane
