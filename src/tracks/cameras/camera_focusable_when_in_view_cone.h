#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "tracks/cameras/camera_focusable.h"

namespace octolane {

/// Asks for the camera's attention while its object lies in a cone in front of a viewer, the more the closer it is.
class CameraFocusableWhenInViewCone : public UpdateableBehaviour {
public:
    /// The weight asked for an object at a distance inside the cone: 0.5 at its origin, falling to 0 at its end.
    float WeightAt(float distance) const;

    void OnAuthored() override { focusableTransform = &GetTransform(); }
    void OnWake() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> focusableTransform; ///< The object judged.
    engine::Ref<engine::Transform> viewTransform;      ///< The viewer.
    engine::Vector3 viewTransformLocalOffset;          ///< Cone origin, in the viewer's axes.
    float viewAngle = 90;                              ///< Degrees: the cone's full opening.
    float viewDistance = 10;                           ///< Units: the cone's length.
    engine::Ref<CameraFocusable> cameraFocusable;
};

} // namespace octolane
