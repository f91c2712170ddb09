#pragma once

#include <span>

#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "physics/queries/physics_util.h"

namespace octolane {

/// A ray placed in the scene: it starts at its object and points along a local direction whose length is its reach.
class PhysicRaycast : public engine::Component {
public:
    /// The hit returned when nothing is hit.
    static const engine::RaycastHit EmptyRaycast;

    engine::Vector3 Origin() const { return GetTransform().Position(); }
    /// Turned with the object but not scaled by it.
    engine::Vector3 Direction() const { return GetTransform().Rotation() * direction; }
    float Length() const { return direction.Magnitude(); }

    /// `hits` is the shared buffer, whose first `hitCount` entries passed the filter.
    bool RaycastAll(std::span<engine::RaycastHit>& hits, int& hitCount, HitFilter filter = nullptr) const;
    bool Raycast(engine::RaycastHit& hit, HitFilter filter = nullptr) const;
    bool Raycast(HitFilter filter = nullptr) const;

    engine::Vector3 direction = engine::Vector3::Down(); ///< Local; its length is the ray's, in world units.
    int layerMask = engine::Physics::AllLayers;
    engine::QueryTriggers queryTrigger = engine::QueryTriggers::Ignore;
};

} // namespace octolane
