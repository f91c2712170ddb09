/*
 * Casts the component's ray through PhysicsUtil, reading the object's pose anew for each query.
 */
#include "physics/probes/physic_raycast.h"

namespace octolane {

const engine::RaycastHit PhysicRaycast::EmptyRaycast{};

bool PhysicRaycast::RaycastAll(std::span<engine::RaycastHit>& hits, int& hitCount, HitFilter filter) const {
    return PhysicsUtil::Raycast(Origin(), Direction(), hits, hitCount, filter, layerMask, queryTrigger);
}

bool PhysicRaycast::Raycast(engine::RaycastHit& hit, HitFilter filter) const {
    std::span<engine::RaycastHit> hits;
    int hitCount = 0;
    bool found = RaycastAll(hits, hitCount, filter);
    // RaycastAll has pointed `hits` at the shared buffer, so the first passing entry is copied out
    // before another cast overwrites it.
    hit = hitCount > 0 ? hits[0] : EmptyRaycast;
    return found;
}

bool PhysicRaycast::Raycast(HitFilter filter) const {
    return PhysicsUtil::Raycast(Origin(), Direction(), filter, nullptr, layerMask, queryTrigger);
}

REFLECT(PhysicRaycast, engine::Component) { FIELDS(direction, layerMask, queryTrigger); }

} // namespace octolane
