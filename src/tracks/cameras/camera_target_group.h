#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/cameras/target_group.h"
#include "engine/core/ref.h"

namespace octolane {

/// The level's one weighted group of camera targets, which the framing virtual camera looks at.
class CameraTargetGroup : public SceneSingleton<CameraTargetGroup> {
public:
    /// Adds a member; insertionIndexInGroup receives the index of the member added.
    void AddTarget(engine::Transform& target, int& insertionIndexInGroup, float weight, float radius);
    void SetWeightForTargetAtIndex(int index, float weight);
    void RemoveTarget(const engine::Transform& target);

    void OnAuthored() override { targetGroup = GetComponent<engine::TargetGroup>(); }

    engine::Ref<engine::TargetGroup> targetGroup;
};

} // namespace octolane
