#pragma once

#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace octolane {

/// In which space a value is copied, if at all.
enum class CopySpace : int32_t { None = 0, Local = 1, World = 2 };
/// The axes copied; ZY means y and z.
enum class CopyAxis : int32_t { X = 0, Y = 1, Z = 2, XZ = 3, XY = 4, ZY = 5, XYZ = 6 };
/// In which space an offset is added after a copied position.
enum class OffsetSpace : int32_t { None = 0, Local = 1, World = 2 };

/// Copies position, rotation and scale from one object onto another each update, axis by axis and with factors.
class CopyTransform : public UpdateableBehaviour {
public:
    /// The target with the chosen axes taken from the source, each scaled by its factor.
    static engine::Vector3 CopyVector(engine::Vector3 source, engine::Vector3 target, CopyAxis axis,
                                      engine::Vector3 factor);

    void OnAuthored() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> sourceTransform;
    CopySpace copyPosition = CopySpace::World;
    CopyAxis copyPositionAxis = CopyAxis::XYZ;
    OffsetSpace offsetSpace = OffsetSpace::None;
    engine::Vector3 offset;
    engine::Vector3 copyPositionFactor = engine::Vector3::One();
    CopySpace copyRotation = CopySpace::None;
    CopyAxis copyRotationAxis = CopyAxis::XYZ;
    engine::Vector3 copyRotationFactor = engine::Vector3::One();
    CopySpace copyScale = CopySpace::None;
    bool isActiveInEditor = false;

private:
    void CopyRotation(const engine::Transform& source, engine::Transform& target) const;
    void CopyScale(const engine::Transform& source, engine::Transform& target) const;
    void CopyPosition(const engine::Transform& source, engine::Transform& target) const;
};

} // namespace octolane
