#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

/// The lens that a virtual camera asks of the real one.
struct CameraLens {
    float fieldOfView = 60.0f; ///< Degrees, vertical.
};

/// Where a virtual camera wants the real camera to be, and how it wants it to see.
struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float fieldOfView = 60.0f; ///< Degrees, vertical.
};

/// A camera position that a brain can show: it follows a target at the offset of its FollowOffset, looks at a
/// target or a target group, and shakes with its CameraNoise. Of the enabled ones, the brain shows the one with
/// the highest priority.
class VirtualCamera : public Component {
public:
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* target) { lookAt = target; }
    float FieldOfView() const { return lens.fieldOfView; }
    void SetFieldOfView(float degrees) { lens.fieldOfView = degrees; }

    /// The pose worked out in the last camera stage, noise included.
    const CameraPose& State() const { return state; }
    /// Works out the pose for this frame: follows, aims, shakes, and moves its own transform along (without shake).
    void UpdateState(float seconds);
    /// Whether some brain shows it now.
    bool IsLive() const;
    /// Forgets where it stood, so that the next update goes straight to its targets.
    void SnapNextUpdate() { hasPrevious = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(VirtualCamera);

    int priority = 10; ///< The highest shows; of equals, the one enabled last.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    CameraLens lens;

    CameraPose state;
    bool hasPrevious = false;
};

} // namespace engine
