#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

enum class PositionAlignment : int32_t { NoAlignment = 0, ProjectOnSide = 1, CenterOnSide = 2 };
enum class RotationAlignment : int32_t { NoAlignment = 0, AlignOn45 = 1, AlignOn90 = 2 };
enum class ParentAlignement : int32_t { None = 0, SetSameParent = 1, ReparentUnder = 2 };

/// Makes a body stop and stick to the first thing it hits, squared up against it and, if asked, parented to it.
class StickOnCollision : public engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool isEnabled = true;
    bool becomeKinematic = true;
    PositionAlignment positionAlignment = PositionAlignment::NoAlignment;
    RotationAlignment rotationAlignment = RotationAlignment::AlignOn90;
    ParentAlignement parentAlignment = ParentAlignement::SetSameParent;
    bool stickOnlyOnSticky = false;
    engine::Ref<engine::Transform> debugCollided; ///< Preview: aligned against every frame.
    bool hasAlreadyStickTo = false;
    engine::Vector3 previousPosition;

private:
    void Align(engine::Transform& collidedTransform, bool debug);
    /// Against the face of the other's unit cube that the body is nearest to, half its turned size out.
    void PlaceOnSide(engine::Transform& other, engine::Quaternion relativeRotation);
};

} // namespace octolane
