#pragma once

#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/transform.h"

namespace octolane {

/// A world axis by name.
enum class WorldAxis : int32_t { Forward = 0, Back = 1, Left = 2, Right = 3, Up = 4, Down = 5 };

/// Turns an object toward a target, or makes it face the way a camera faces.
class LookAt : public UpdateableBehaviour {
public:
    /// Toward worldUpPoint when it is set, else along the axis that worldUp names.
    engine::Vector3 UpVector() const;
    void LookAtPosition(engine::Vector3 position, engine::Vector3 up);

    void OnAuthored() override { targetTransform = &GetTransform(); }
    void OnEnable() override;
    void OnUpdate() override;

    bool updateOnEnable = false;
    bool isActiveInEditor = true;
    bool isDrawingGizmo = false;
    engine::Ref<engine::Transform> targetTransform;
    bool lookAtCamera = false; ///< Faces the way `camera` faces instead of looking at the target.
    engine::Ref<engine::Camera> camera;
    WorldAxis worldUp = WorldAxis::Up;
    engine::Ref<engine::Transform> worldUpPoint;
    bool inverseLookAt = false; ///< Turns away from the target.
    engine::Vector3 eulerFactors = engine::Vector3::One();
};

} // namespace octolane
