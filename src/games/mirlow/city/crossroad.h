#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class MRW_Crossroad;

/// A trigger volume that a link search between crossroads stops at.
class IRoadTrigger {
public:
    virtual ~IRoadTrigger() = default;
    virtual engine::Transform& Transform() = 0;
};

/// The volume of a crossroad, found by the rays of its neighbours.
class MRW_CrossroadTrigger : public engine::Component, public IRoadTrigger {
public:
    engine::Ref<MRW_Crossroad> crossroad;

    engine::Transform& Transform() override { return GetTransform(); }
};

/// The volume of a building, which cuts the road between two crossroads.
class MRW_BuildingTrigger : public engine::Component, public IRoadTrigger {
public:
    engine::Transform& Transform() override { return GetTransform(); }
};

/// A crossing of the city's roads, linked to its neighbours along the world axes and laying out the lanes around it.
class MRW_Crossroad : public engine::Component {
public:
    static constexpr int laneCount = 4; ///< Two lanes on each side of the centre line.

    engine::Ref<engine::BoxCollider> trigger;
    /// The neighbour forward (+Z), back (−Z), left (−X) and right (+X); empty where there is none.
    std::array<engine::Ref<MRW_Crossroad>, 4> connectedCrossroads;

    /// The crossroad whose trigger is the nearest road trigger on a 100-unit ray, or nullptr when a building trigger
    /// is nearer or nothing is met.
    static MRW_Crossroad* GetCrossroadInDirection(engine::Vector3 fromPosition, engine::Vector3 direction);

    /// A random neighbour that does not lie back the way the direction came, or any neighbour when only that one
    /// is left; nullptr without neighbours.
    MRW_Crossroad* GetRandomConnectedCrossroadNotInOppositeDirection(engine::Vector3 direction) const;

    /// The point of the nearest lane on each axis: inner lanes 1.25 and outer lanes 2.5 units from the centre.
    engine::Vector3 GetNearestPositionSnappedToLane(engine::Vector3 position) const;

    void OnWake() override;

private:
    /// The neighbours as a list for the draw, kept so that a draw in play allocates nothing.
    mutable std::vector<MRW_Crossroad*> slots;
};

} // namespace octolane
