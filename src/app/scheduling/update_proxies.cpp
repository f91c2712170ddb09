/*
 * Implements two components that do no work of their own and only pass updates on. The plain proxy
 * follows one producer through the inherited registration. The composite subscribes to each listed
 * component while enabled, gathers those that have updated in the current frame, and then updates
 * itself.
 */
#include "app/scheduling/update_proxies.h"

#include <algorithm>

#include "engine/core/time.h"

namespace octolane {

void UpdateableBehaviourProxy::OnWake() { SetUpdateMode(UpdateMode::UpdateableUpdate); }

void UpdateableBehaviourCompositeProxy::OnAuthored() { SetUpdateMode(UpdateMode::Manual); }

// Manual mode keeps the inherited registration from attaching any tick source, so the updates come
// from the list's handlers.
void UpdateableBehaviourCompositeProxy::OnWake() { SetUpdateMode(UpdateMode::Manual); }

void UpdateableBehaviourCompositeProxy::OnEnable() {
    if (IsActive()) RegisterUpdateMethod();
    for (const auto& listed : updateableList)
        if (UpdateableBehaviour* producer = listed.Get())
            producer->Updated.Add(this, &UpdateableBehaviourCompositeProxy::OnUpdateableFromListIsUpdated);
}

void UpdateableBehaviourCompositeProxy::OnDisable() {
    if (IsActive()) UnregisterUpdateMethod();
    for (const auto& listed : updateableList)
        if (UpdateableBehaviour* producer = listed.Get())
            producer->Updated.Remove(this, &UpdateableBehaviourCompositeProxy::OnUpdateableFromListIsUpdated);
}

void UpdateableBehaviourCompositeProxy::OnUpdateableFromListIsUpdated(UpdateEventProducer& producer) {
    auto now = static_cast<int64_t>(engine::Time::FrameCount());
    // The first report in a new frame starts a new cycle, so reports left over from an incomplete
    // frame never count towards this one.
    if (now != frame) {
        updatedDuringFrame.clear();
        frame = now;
    }
    // A producer that updates twice in a frame counts once: with three listed, A, A, B leaves the
    // size at 2 and C completes it.
    engine::Ref<UpdateEventProducer> seen(producer);
    if (std::find(updatedDuringFrame.begin(), updatedDuringFrame.end(), seen) == updatedDuringFrame.end())
        updatedDuringFrame.push_back(seen);
    if (updatedDuringFrame.size() == updateableList.size()) ApplyUpdate();
}

REFLECT_ENUM(UpdateCondition, WhenAll, WhenOne);
REFLECT(UpdateableBehaviourProxy, UpdateableBehaviour) {}
REFLECT(UpdateableBehaviourCompositeProxy, UpdateableBehaviour) { FIELDS(updateCondition, updateableList); }

} // namespace octolane
