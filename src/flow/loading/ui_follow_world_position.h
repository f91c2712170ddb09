#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Keeps a UI element over the point of the 3D world where an object stands.
class UIFollowWorldPosition : public UpdateableBehaviour {
public:
    engine::Ref<engine::Transform> worldTransform; ///< The object followed.
    engine::Ref<engine::Camera> uiCamera;          ///< The UI's camera; the UI camera's when not set.
    engine::Vector2 offset;                        ///< Units, added to the element's anchored position.

protected:
    void OnUpdate() override;
};

} // namespace octolane
