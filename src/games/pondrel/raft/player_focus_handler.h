#pragma once

#include <vector>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "tracks/cameras/camera_focusable_when_in_view_cone.h"

namespace octolane {

/// A point that may draw the camera, and its member's index in the camera's target group.
struct FocusedTransform {
    engine::Ref<engine::Transform> transform;
    int targetIndexInGroup = -1; ///< −1 while not in the group.
};

/// Leans the camera toward the points of interest ahead of the boat: each one in the cone before its bow joins the
/// camera's target group, weighted the more the nearer it is.
class PDL_PlayerFocusHandler : public UpdateableBehaviour {
public:
    static constexpr size_t InitialCapacity = 4;
    static constexpr float NearestWeight = 0.5f;

    engine::Ref<engine::Transform> boatPhysic;
    float boatFocusMaxAngle = 90;    ///< Degrees: the cone's full opening.
    float boatFocusMaxDistance = 10; ///< Units.
    std::vector<FocusedTransform> focusedTransforms;

    PDL_PlayerFocusHandler() { focusedTransforms.reserve(InitialCapacity); }

    /// Both are called by name from scene events, which pass objects by pointer; a null one is ignored.
    void AddCameraFocusTo(engine::Transform* transform);
    void RemoveCameraFocusFrom(engine::Transform* transform);

protected:
    void OnUpdate() override;

private:
    void Leave(FocusedTransform& candidate);
};

/// A view-cone focusable that looks from the player's boat.
class PDL_CameraFocusableWhenInViewCone : public CameraFocusableWhenInViewCone {
public:
    void OnWake() override;
};

} // namespace octolane
