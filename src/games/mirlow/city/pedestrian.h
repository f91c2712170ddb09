#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace octolane {

/// A passer-by who walks round the sides of a small rectangle for ever, facing the way it walks.
class MRW_Pedestrian : public engine::Component {
public:
    engine::Vector3 oppositeCornerDistance{9, 0, 9}; ///< The rectangle's far corner, in the pedestrian's own space.

    /// The four corners, worked out at the first read and kept.
    const std::vector<engine::Vector3>& PathPoints();

    void OnStart() override;

private:
    REFLECT_FRIEND(MRW_Pedestrian);

    engine::Routine Walk();
    /// The facing turned toward the next corner, quickly but not in one frame, so that corners read as turns.
    engine::Quaternion TurnedTowards(const engine::Vector3& destination, float delta) const;
    /// Steps along and turns at once: one move of the transform a frame, not two.
    void WalkTowards(const engine::Vector3& destination, float distance, float delta);

    std::vector<engine::Vector3> _pathPoints;
};

} // namespace octolane
