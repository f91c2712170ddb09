#pragma once

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_property.h"

namespace engine {

class Transform;

/// The transform a tween of a transform kind acts on: the target itself, or the transform of a scene object or
/// component; nullptr for anything else.
Transform* TweenedTransform(EngineObject* target);

/// A 3D vector of a transform reached through its accessors (position, local position, scale, Euler angles). It
/// prepares once: a later preparation keeps the first start and change, even when the target has moved since.
class TransformVectorTween : public TweenProperty {
public:
    using Getter = Vector3 (Transform::*)() const;
    using Setter = void (Transform::*)(const Vector3&);

    TransformVectorTween(Getter getter, Setter setter, Vector3 end, bool isRelative);

    bool ValidateTarget(EngineObject* target) override;
    void Tick(float elapsed) override;
    void PrepareForUse() override;

private:
    Getter getter;
    Setter setter;
    Ref<Transform> transform;
    Vector3 givenEnd;
    TweenSpan<Vector3> span;
    bool prepared = false;
};

/// The rotation of a transform, world or local, by the shorter arc between start and end.
class TransformRotationTween : public TweenProperty {
public:
    TransformRotationTween(bool local, Quaternion end, bool isRelative);

    bool ValidateTarget(EngineObject* target) override;
    void Tick(float elapsed) override;
    void PrepareForUse() override;

private:
    Quaternion Read() const;

    bool local = false;
    Ref<Transform> transform;
    Quaternion start = Quaternion::Identity();
    Quaternion end = Quaternion::Identity();
    Quaternion givenEnd = Quaternion::Identity();
};

} // namespace engine
