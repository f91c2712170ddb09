#include "foundation/scene/transform_placement.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "foundation/maths/math_util.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

REFLECT_ENUM(TransformStateSpace, Local, Global)
REFLECT_STRUCT(TransformState) { FIELDS(space, localPosition, localRotation, localScale); }

namespace TransformExtensions {

using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;

Vector3 TransformPointUnscaled(const Transform& transform, Vector3 position) {
    return transform.Rotation() * position + transform.Position();
}

Vector3 InverseTransformPointUnscaled(const Transform& transform, Vector3 position) {
    return Quaternion::Inverse(transform.Rotation()) * (position - transform.Position());
}

Vector3 OffsetFrom(const Transform& self, Vector3 from) { return self.Position() - from; }
Vector3 OffsetTo(const Transform& self, Vector3 to) { return to - self.Position(); }
Vector3 DeltaTo(const Transform& self, const Transform& other) { return other.Position() - self.Position(); }
Vector3 DeltaTo(const Transform& self, Vector3 destination, Space) { return destination - self.Position(); }
float DistanceTo(const Transform& self, const Transform& other) { return DeltaTo(self, other).Magnitude(); }
float DistanceTo(const Transform& self, Vector3 position) { return (self.Position() - position).Magnitude(); }

Quaternion GetLookAtRotation(const Transform& transform, const Transform& lookAtTransform) {
    return Quaternion::LookRotation(DeltaTo(transform, lookAtTransform), Vector3::Up());
}

void LookTowards(Transform&, const Transform&, float) { throw std::logic_error("LookTowards is not implemented"); }

namespace {

Vector3 PositionIn(const Transform& self, Space space) {
    return space == Space::World ? self.Position() : self.LocalPosition();
}

void SetPositionIn(Transform& self, Space space, Vector3 position) {
    if (space == Space::World)
        self.SetPosition(position);
    else
        self.SetLocalPosition(position);
}

} // namespace

void MoveTowards(Transform& self, Vector3 destination, float maxDistanceDelta, Space space) {
    SetPositionIn(self, space, Vector3::MoveTowards(PositionIn(self, space), destination, maxDistanceDelta));
}

void MoveTowardsOvertimeUsingSpeed(Transform& self, Vector3 destination, float speed, Space space) {
    MoveTowards(self, destination, MathUtil::FrameDelta() * speed, space);
}

void MoveTowardsOvertimeUsingDistance(Transform& self, Vector3 destination, float zeroVelocityDistance,
                                      float fullVelocityDistance, EaseType ease, float fullvelocity, float maxDistance,
                                      Space space) {
    Vector3 moved = MathUtil::MoveTowardsOverTimeUsingDistance(PositionIn(self, space), destination,
                                                               MathUtil::FrameDelta(), zeroVelocityDistance,
                                                               fullVelocityDistance, ease, fullvelocity, maxDistance);
    SetPositionIn(self, space, moved);
}

void SetXY(Transform& self, float x, float y) { self.SetPosition({x, y, self.Position().z}); }

void SetScale(Transform& self, float scale) { self.SetLocalScale({scale, scale, scale}); }
void ScaleBy(Transform& self, float scaleBy) { self.SetLocalScale(self.LocalScale() * scaleBy); }

void SetGlobalScale(Transform& self, Vector3 globalScale) {
    self.SetLocalScale(Vector3::One());
    self.SetLocalScale(Vector3Extensions::DividedBy(globalScale, self.LossyScale()));
}

void SetPosX(Transform& self, float x) { self.SetPosition(Vector3Extensions::WithX(self.Position(), x)); }
void SetPosY(Transform& self, float y) { self.SetPosition(Vector3Extensions::WithY(self.Position(), y)); }
void SetPosZ(Transform& self, float z) { self.SetPosition(Vector3Extensions::WithZ(self.Position(), z)); }
void SetLocalX(Transform& self, float x) { self.SetLocalPosition(Vector3Extensions::WithX(self.LocalPosition(), x)); }
void SetLocalY(Transform& self, float y) { self.SetLocalPosition(Vector3Extensions::WithY(self.LocalPosition(), y)); }
void SetLocalZ(Transform& self, float z) { self.SetLocalPosition(Vector3Extensions::WithZ(self.LocalPosition(), z)); }
void SetEulerX(Transform& self, float x) { self.SetEulerAngles(Vector3Extensions::WithX(self.EulerAngles(), x)); }
void SetEulerY(Transform& self, float y) { self.SetEulerAngles(Vector3Extensions::WithY(self.EulerAngles(), y)); }
void SetEulerZ(Transform& self, float z) { self.SetEulerAngles(Vector3Extensions::WithZ(self.EulerAngles(), z)); }
void SetLocalEulerX(Transform& self, float x) {
    self.SetLocalEulerAngles(Vector3Extensions::WithX(self.LocalEulerAngles(), x));
}
void SetLocalEulerY(Transform& self, float y) {
    self.SetLocalEulerAngles(Vector3Extensions::WithY(self.LocalEulerAngles(), y));
}
void SetLocalEulerZ(Transform& self, float z) {
    self.SetLocalEulerAngles(Vector3Extensions::WithZ(self.LocalEulerAngles(), z));
}
void SetLocalScaleX(Transform& self, float x) { self.SetLocalScale(Vector3Extensions::WithX(self.LocalScale(), x)); }
void SetLocalScaleY(Transform& self, float y) { self.SetLocalScale(Vector3Extensions::WithY(self.LocalScale(), y)); }
void SetLocalScaleZ(Transform& self, float z) { self.SetLocalScale(Vector3Extensions::WithZ(self.LocalScale(), z)); }

void CopyScaleFrom(Transform& transform, const Transform& from) {
    const Transform* parent = transform.Parent();
    Vector3 scale = from.LossyScale();
    transform.SetLocalScale(parent ? Vector3Extensions::DividedBy(scale, parent->LossyScale()) : scale);
}

void CopyFrom(Transform& transform, const Transform& from) {
    transform.SetPosition(from.Position());
    transform.SetRotation(from.Rotation());
    CopyScaleFrom(transform, from);
}

void CopyFrom(engine::RectTransform& rtransform, const engine::RectTransform& from) {
    rtransform.SetAnchorMin(from.AnchorMin());
    rtransform.SetAnchorMax(from.AnchorMax());
    rtransform.SetOffsetMin(from.OffsetMin());
    rtransform.SetOffsetMax(from.OffsetMax());
    rtransform.SetPivot(from.Pivot());
    rtransform.SetSizeDelta(from.SizeDelta());
    Transform& placed = rtransform.GetTransform();
    placed.SetPosition(from.GetTransform().Position());
    placed.SetRotation(from.GetTransform().Rotation());
    placed.SetLocalScale(from.GetTransform().LocalScale());
}

void Reset(Transform& transform) {
    transform.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    transform.SetLocalScale(Vector3::One());
}

TransformState ToState(const Transform& transform) {
    return {TransformStateSpace::Local, transform.LocalPosition(), transform.LocalEulerAngles(),
            transform.LocalScale()};
}

void CopyFromState(Transform& transform, const TransformState& state) {
    if (state.space == TransformStateSpace::Local) {
        transform.SetLocalPosition(state.localPosition);
        transform.SetLocalEulerAngles(state.localRotation);
    } else {
        transform.SetPosition(state.localPosition);
        transform.SetEulerAngles(state.localRotation);
    }
    transform.SetLocalScale(state.localScale);
}

void CopyTransformHierarchyFrom(Transform& transform, const Transform& from) {
    transform.SetPosition(from.Position());
    transform.SetRotation(from.Rotation());
    transform.SetLocalScale(from.LocalScale());
    if (transform.ChildCount() != from.ChildCount()) {
        engine::Log::Error("Copy transform hierarchy error : source and target transforms have different child count",
                           &transform.Object());
        return;
    }
    for (int i = 0; i < transform.ChildCount(); ++i)
        CopyTransformHierarchyFrom(transform.GetChild(i), from.GetChild(i));
}

} // namespace TransformExtensions
} // namespace octolane
