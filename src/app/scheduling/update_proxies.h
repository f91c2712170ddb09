#pragma once

#include <cstdint>
#include <vector>

#include "app/scheduling/updateable_behaviour.h"

namespace octolane {

/// Relays the updates of its producer, so that several followers hang on one point that can be switched off whole.
class UpdateableBehaviourProxy : public UpdateableBehaviour {
public:
    void OnWake() override;

protected:
    void OnUpdate() override {}
};

enum class UpdateCondition : int32_t { WhenAll = 0, WhenOne = 1 };

/// Updates once every listed component has updated in the current frame, so that its followers run after all of
/// them.
class UpdateableBehaviourCompositeProxy : public UpdateableBehaviour {
public:
    /// Kept for the inspector; the composite always waits for every listed component.
    UpdateCondition updateCondition = UpdateCondition::WhenAll;
    std::vector<engine::Ref<UpdateableBehaviour>> updateableList; ///< The components awaited.

    void OnAuthored() override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnUpdate() override {}

private:
    void OnUpdateableFromListIsUpdated(UpdateEventProducer& producer);

    int64_t frame = -1; ///< Frame count of the current cycle.
    std::vector<engine::Ref<UpdateEventProducer>> updatedDuringFrame;
};

} // namespace octolane
