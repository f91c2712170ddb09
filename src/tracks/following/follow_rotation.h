#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"

namespace octolane {

/// Turns an object toward another's rotation under a distance law: fast while the difference is large, easing in
/// as it closes.
class FollowRotation : public UpdateableBehaviour {
public:
    void OnAuthored() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> targetTransform; ///< The object turned.
    engine::Ref<engine::Transform> sourceTransform; ///< The rotation followed.
    MotionUsingDistance angularMotion{0, 180, 360}; ///< Degrees, and degrees a second.
    bool isActiveInEditor = false;
    bool isDebugActive = false;
};

} // namespace octolane
