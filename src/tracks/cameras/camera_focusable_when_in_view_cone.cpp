/*
 * Each update, tests whether an object lies in a viewer's cone and passes the resulting weight to
 * the CameraFocusable on this component's own object. Outside the cone it requests 0, and the
 * easing is left to that component.
 */
#include "tracks/cameras/camera_focusable_when_in_view_cone.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace octolane {

using engine::Vector3;

constexpr float WeightAtConeOrigin = 0.5f;

void CameraFocusableWhenInViewCone::OnWake() { cameraFocusable = GetComponent<CameraFocusable>(); }

// With a viewDistance of 10, an object 4 units away gets 0.5 * (1 - 0.4) = 0.3.
float CameraFocusableWhenInViewCone::WeightAt(float distance) const {
    return WeightAtConeOrigin * std::clamp(1 - distance / viewDistance, 0.0f, 1.0f);
}

void CameraFocusableWhenInViewCone::OnUpdate() {
    if (!focusableTransform || !viewTransform) return;
    const Vector3 origin = viewTransform->Position() + viewTransform->Rotation() * viewTransformLocalOffset;
    const Vector3 toObject = focusableTransform->Position() - origin;
    const float distance = toObject.Magnitude();
    // Angle is measured from the cone's axis, hence half the opening: 90 degrees allows less than
    // 45 to each side. The distance test also keeps a viewDistance of 0 from reaching the division
    // in WeightAt.
    const bool inside = distance < viewDistance && Vector3::Angle(viewTransform->Forward(), toObject) < viewAngle / 2;
    cameraFocusable->SetWeight(focusableTransform.Get(), inside ? WeightAt(distance) : 0);
}

REFLECT(CameraFocusableWhenInViewCone, UpdateableBehaviour) {
    FIELDS(focusableTransform, viewTransform, viewTransformLocalOffset, viewAngle, viewDistance, cameraFocusable);
}

} // namespace octolane
