#pragma once

#include <array>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "physics/queries/function_ref.h"

namespace octolane {

using ColliderCallback = FunctionRef<void(engine::Collider&)>;

/// Turns an overlap query repeated by its owner into enter, stay and exit moments of each collider. The filter is
/// asked only on entry: a collider already tracked stays until it leaves. A collider destroyed while tracked leaves
/// without an exit moment.
class PhysicsOverlapingColliders {
public:
    /// `extents` are the box's half extents.
    void UpdateBoxOverlap(engine::Vector3 center, engine::Vector3 extents, engine::Quaternion orientation,
                          FunctionRef<bool(engine::Collider&)> filter, ColliderCallback onCollisionEnter,
                          ColliderCallback onCollisionStay, ColliderCallback onCollisionExit,
                          int mask = engine::Physics::AllLayers,
                          engine::QueryTriggers qti = engine::QueryTriggers::Global);
    void UpdateSphereOverlap(engine::Vector3 center, float radius, FunctionRef<bool(engine::Collider&)> filter,
                             ColliderCallback onCollisionEnter, ColliderCallback onCollisionStay,
                             ColliderCallback onCollisionExit, int mask = engine::Physics::AllLayers,
                             engine::QueryTriggers qti = engine::QueryTriggers::Global);

    /// The colliders of the last update; one destroyed since tests false.
    const std::vector<engine::Ref<engine::Collider>>& OverlapList() const { return overlapList; }

private:
    struct Callbacks {
        FunctionRef<bool(engine::Collider&)> filter;
        ColliderCallback onCollisionEnter, onCollisionStay, onCollisionExit;
    };

    /// One query, a box or a sphere, and the moments of what it found against the last one.
    void UpdateOverlap(engine::Vector3 center, bool isBox, float radius, engine::Vector3 extents,
                       engine::Quaternion orientation, int mask, engine::QueryTriggers qti, const Callbacks& callbacks);

    std::array<engine::Collider*, 16> boxCastResults{};
    std::vector<engine::Ref<engine::Collider>> previousOverlapList;
    std::vector<engine::Ref<engine::Collider>> overlapList;
};

} // namespace octolane
