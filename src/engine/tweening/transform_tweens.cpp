/*
 * Tweens a transform's vectors and rotation. ValidateTarget resolves the target to a transform,
 * PrepareForUse reads the present value and fixes both ends, and Tick blends between them and
 * writes the result back. PrepareForUse requires the transform to exist, while Tick does nothing
 * once it is gone.
 */
#include "engine/tweening/transform_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

Transform* TweenedTransform(EngineObject* target) {
    if (auto* component = dynamic_cast<Component*>(target)) return &component->GetTransform();
    if (auto* object = dynamic_cast<SceneObject*>(target)) return &object->GetTransform();
    return nullptr;
}

// The getter and setter must address the same quantity, since the start read through one is
// written back through the other.
TransformVectorTween::TransformVectorTween(Getter getter, Setter setter, Vector3 end, bool isRelative)
    : TweenProperty(isRelative), getter(getter), setter(setter), givenEnd(end) {}

bool TransformVectorTween::ValidateTarget(EngineObject* target) {
    transform = TweenedTransform(target);
    return transform.IsSet();
}

void TransformVectorTween::PrepareForUse() {
    // Only the first call reads the transform; a later one keeps the span, so a value already
    // moved by the tween does not become its new start.
    if (prepared) return;
    prepared = true;
    span = SpanFrom((transform.Require().*getter)(), givenEnd);
}

void TransformVectorTween::Tick(float elapsed) {
    if (Transform* target = transform.Get()) (target->*setter)(Blend(span, elapsed));
}

TransformRotationTween::TransformRotationTween(bool local, Quaternion end, bool isRelative)
    : TweenProperty(isRelative), local(local), givenEnd(end) {}

bool TransformRotationTween::ValidateTarget(EngineObject* target) {
    transform = TweenedTransform(target);
    return transform.IsSet();
}

Quaternion TransformRotationTween::Read() const {
    Transform& target = transform.Require();
    return local ? target.LocalRotation() : target.Rotation();
}

void TransformRotationTween::PrepareForUse() {
    Quaternion present = Read();
    // A relative rotation turns by the given one, applied after the present one.
    Quaternion given = IsRelative() ? present * givenEnd : givenEnd;
    // A From tween runs from the given rotation back to the present one: present 0 and given 90
    // degrees start at 90 and end at 0.
    start = IsFrom() ? given : present;
    end = IsFrom() ? present : given;
}

void TransformRotationTween::Tick(float elapsed) {
    Transform* target = transform.Get();
    if (!target) return;
    float factor = EaseFactor(elapsed);
    // Eases such as BackOut pass 1 on the way, hence the unclamped slerp. At exactly 1 the end is
    // written as it is, free of the slerp's rounding.
    Quaternion value = factor == 1.0f ? end : Quaternion::SlerpUnclamped(start, end, factor);
    if (local)
        target->SetLocalRotation(value);
    else
        target->SetRotation(value);
}

} // namespace engine
