#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Turns an object to face the way a body moves, while it moves.
class CopyRotationFromVelocity : public UpdateableBehaviour {
public:
    void OnAuthored() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Rigidbody> sourceRigidbody;
};

} // namespace octolane
