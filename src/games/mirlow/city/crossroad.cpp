/*
 * Links a crossroad to its neighbours as it wakes, then uses those links to pick a car's next
 * crossroad and its own box to pick a lane. OnWake casts one ray along each horizontal world axis
 * through GetCrossroadInDirection and stores the results. The random draw reads only those stored
 * links, so a road that opens or closes later goes unnoticed. Lane snapping needs only the
 * trigger's bounds and the crossroad's position.
 */
#include "games/mirlow/city/crossroad.h"

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

constexpr float LinkSearchLength = 100.0f;
constexpr float LinkSearchHeight = 0.5f;
constexpr float InnerLane = 1.25f;
constexpr float OuterLane = 2.5f;

MRW_Crossroad* MRW_Crossroad::GetCrossroadInDirection(engine::Vector3 fromPosition, engine::Vector3 direction) {
    engine::Ray ray{fromPosition, direction};
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, LinkSearchLength, -1, engine::QueryTriggers::Report);
    // The loop keeps the nearest trigger itself, so the order of the hits doesn't matter. Distance
    // is taken to the trigger's transform, not to the point where the ray met its volume.
    IRoadTrigger* kept = nullptr;
    float keptDistance = 0;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        auto* roadTrigger = hit.collider->Object().GetComponent<IRoadTrigger>();
        if (!roadTrigger) continue;
        float distance = engine::Vector3::Distance(roadTrigger->Transform().Position(), fromPosition);
        if (!kept || distance < keptDistance) {
            kept = roadTrigger;
            keptDistance = distance;
        }
    }
    // When the nearest trigger is a building the cast gives null, so a crossroad hidden behind it
    // is not linked.
    auto* crossroadTrigger = dynamic_cast<MRW_CrossroadTrigger*>(kept);
    return crossroadTrigger ? crossroadTrigger->crossroad.Get() : nullptr;
}

MRW_Crossroad* MRW_Crossroad::GetRandomConnectedCrossroadNotInOppositeDirection(engine::Vector3 direction) const {
    engine::Vector3 wayBack = (-direction).Normalized();
    // Missing neighbours go in as null, so both draws below have to reject null.
    slots.clear();
    for (const auto& connected : connectedCrossroads)
        slots.push_back(connected.Get());
    engine::Vector3 here = GetTransform().Position();
    MRW_Crossroad* next = ListAndArrayExtensions::GetRandomElement(slots, [&](MRW_Crossroad* const& c) {
        if (!c) return false;
        engine::Vector3 d = c->GetTransform().Position() - here;
        d.y = 0;
        // Rejects neighbours within about 26 degrees of the way back. For a car heading +Z, the
        // crossroad behind gives 1 - 1 = 0 and is refused, while one to the side gives 1 - 0 = 1
        // and passes.
        return 1.0f - engine::Vector3::Dot(d.Normalized(), wayBack) >= 0.1f;
    });
    if (next) return next;
    return ListAndArrayExtensions::GetRandomElement(slots, [](MRW_Crossroad* const& c) { return c != nullptr; });
}

engine::Vector3 MRW_Crossroad::GetNearestPositionSnappedToLane(engine::Vector3 position) const {
    engine::Bounds bounds = trigger->GetBounds();
    engine::Vector3 size = bounds.Size();
    engine::Vector3 n = position - bounds.center;
    // As a fraction of the box, each axis runs from -0.5 to 0.5 inside it, so 0.25 is halfway from
    // the centre to the edge. In a box 10 units wide, 2 units off centre gives 0.2 and the lane at
    // 1.25; -4 gives -0.4 and the lane at -2.5. Positions outside the box take an outer lane.
    n = {n.x / size.x, n.y / size.y, n.z / size.z};
    auto laneOffset = [](float along) {
        float offset = std::abs(along) <= 0.25f ? InnerLane : OuterLane;
        return along < 0 ? -offset : offset;
    };
    return GetTransform().Position() + engine::Vector3{laneOffset(n.x), n.y, laneOffset(n.z)};
}

void MRW_Crossroad::OnWake() {
    engine::Vector3 start = GetTransform().Position() + engine::Vector3{0, LinkSearchHeight, 0};
    // The order must match the one documented for connectedCrossroads, since the index is the only
    // record of direction.
    const std::array<engine::Vector3, 4> directions = {engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, -1},
                                                       engine::Vector3{-1, 0, 0}, engine::Vector3{1, 0, 0}};
    for (size_t i = 0; i < directions.size(); ++i)
        connectedCrossroads[i] = GetCrossroadInDirection(start, directions[i]);
    slots.reserve(connectedCrossroads.size());
}

REFLECT(MRW_CrossroadTrigger, engine::Component) { FIELDS(crossroad); }
REFLECT(MRW_BuildingTrigger, engine::Component) {}
// Links are searched while waking, so every road and building trigger of the scene must be in the world by then.
REFLECT(MRW_Crossroad, engine::Component) {
    FIELDS(trigger, connectedCrossroads);
    type.Priority(100);
}

} // namespace octolane
