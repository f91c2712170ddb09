/*
 * Compares the colliders found by a box or sphere query with those tracked from the previous
 * update and reports the difference through callbacks. Both public methods feed one shared
 * routine, so one object can switch shape between updates and keep its tracking. If A and B were
 * tracked and the query finds B and C, then B stays, C enters if the filter accepts it, and A
 * exits last. Callbacks must not update the same object, because its lists are in use while they
 * run.
 */
#include "physics/queries/physics_overlaping_colliders.h"

#include <algorithm>

#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

void PhysicsOverlapingColliders::UpdateBoxOverlap(engine::Vector3 center, engine::Vector3 extents,
                                                  engine::Quaternion orientation,
                                                  FunctionRef<bool(engine::Collider&)> filter,
                                                  ColliderCallback onCollisionEnter, ColliderCallback onCollisionStay,
                                                  ColliderCallback onCollisionExit, int mask,
                                                  engine::QueryTriggers qti) {
    UpdateOverlap(center, true, 0, extents, orientation, mask, qti,
                  {filter, onCollisionEnter, onCollisionStay, onCollisionExit});
}

void PhysicsOverlapingColliders::UpdateSphereOverlap(engine::Vector3 center, float radius,
                                                     FunctionRef<bool(engine::Collider&)> filter,
                                                     ColliderCallback onCollisionEnter,
                                                     ColliderCallback onCollisionStay, ColliderCallback onCollisionExit,
                                                     int mask, engine::QueryTriggers qti) {
    UpdateOverlap(center, false, radius, {}, engine::Quaternion::Identity(), mask, qti,
                  {filter, onCollisionEnter, onCollisionStay, onCollisionExit});
}

void PhysicsOverlapingColliders::UpdateOverlap(engine::Vector3 center, bool isBox, float radius,
                                               engine::Vector3 extents, engine::Quaternion orientation, int mask,
                                               engine::QueryTriggers qti, const Callbacks& callbacks) {
    // Clearing before the swap leaves `overlapList` empty and the last update's colliders in
    // `previousOverlapList`. The two vectors trade storage, so their capacity is reused from
    // update to update.
    previousOverlapList.clear();
    std::swap(previousOverlapList, overlapList);
    // The result array bounds the count at 16. A tracked collider that is not among the results is
    // treated as having left.
    const int count = isBox
                          ? engine::Physics::OverlapBoxNonAlloc(center, extents, boxCastResults, orientation, mask, qti)
                          : engine::Physics::OverlapSphereNonAlloc(center, radius, boxCastResults, mask, qti);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = boxCastResults[i];
        auto previous = std::find(previousOverlapList.begin(), previousOverlapList.end(), engine::Ref(collider));
        if (previous != previousOverlapList.end()) {
            if (callbacks.onCollisionStay) callbacks.onCollisionStay(*collider);
            // Taking out those met again leaves in the previous list just the ones that left.
            // Swapping with the last avoids shifting the rest but changes their order, and so the
            // order of exit callbacks.
            ListAndArrayExtensions::RemoveBySwappingWithLast(previousOverlapList,
                                                             static_cast<int>(previous - previousOverlapList.begin()));
            overlapList.push_back(collider);
        } else if (!callbacks.filter || callbacks.filter(*collider)) {
            // Added before the enter callback, so OverlapList already contains the collider when
            // that runs. A collider the filter refuses is not tracked, and the filter is asked
            // about it again at the next update.
            overlapList.push_back(collider);
            if (callbacks.onCollisionEnter) callbacks.onCollisionEnter(*collider);
        }
    }
    if (!callbacks.onCollisionExit) return;
    // The references are read again here because an earlier callback may have destroyed a
    // collider.
    for (const engine::Ref<engine::Collider>& left : previousOverlapList)
        if (engine::Collider* collider = left.Get()) callbacks.onCollisionExit(*collider);
}

} // namespace octolane
