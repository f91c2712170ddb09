#include "tween/extensions/rotation_tweens.h"

#include "engine/tweening/tween_engine.h"

namespace octolane::TweenExtensions {

using engine::Quaternion;
using engine::TweenConfig;
using engine::TweenEngine;
using engine::Vector3;

engine::TweenHandle localRotationTo(engine::Transform& transform, float duration, Quaternion rotation,
                                    bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().LocalRotation(rotation, isRelative));
}

engine::TweenHandle localRotationTo(engine::Transform& transform, float duration, Vector3 eulerAngles,
                                    bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().LocalEulerAngles(eulerAngles, isRelative));
}

engine::TweenHandle localRotationFrom(engine::Transform& transform, float duration, Quaternion rotation,
                                      bool isRelative) {
    return TweenEngine::From(transform, duration, TweenConfig().LocalRotation(rotation, isRelative));
}

engine::TweenHandle localRotationFrom(engine::Transform& transform, float duration, Vector3 eulerAngles,
                                      bool isRelative) {
    return TweenEngine::From(transform, duration, TweenConfig().LocalEulerAngles(eulerAngles, isRelative));
}

engine::TweenHandle rotationTo(engine::Transform& transform, float duration, Quaternion rotation, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().Rotation(rotation, isRelative));
}

engine::TweenHandle rotationTo(engine::Transform& transform, float duration, Vector3 eulerAngles, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().EulerAngles(eulerAngles, isRelative));
}

engine::TweenHandle rotationTo(engine::Transform& transform, float duration, float angle, bool isRelative) {
    return rotationTo(transform, duration, Vector3(0, 0, angle), isRelative);
}

engine::TweenHandle rotationFrom(engine::Transform& transform, float duration, Quaternion rotation, bool isRelative) {
    return TweenEngine::From(transform, duration, TweenConfig().Rotation(rotation, isRelative));
}

engine::TweenHandle rotationFrom(engine::Transform& transform, float duration, Vector3 eulerAngles, bool isRelative) {
    return TweenEngine::From(transform, duration, TweenConfig().EulerAngles(eulerAngles, isRelative));
}

} // namespace octolane::TweenExtensions
