/*
 * Collects what a tween is to animate and how, without touching a target yet. The property
 * builders wrap their arguments in a TweenProperty of the fitting kind and pass it to Add, which
 * appends it to the config's list; the setters store timing, ease and the completion handler,
 * where a later call overrides an earlier one. TweenEngine::Single then validates the properties
 * against the target and moves them and the handler out, so a config is spent after one tween.
 */
#include "engine/tweening/tween_config.h"

#include "engine/scene/transform.h"
#include "engine/tweening/color_tweens.h"
#include "engine/tweening/transform_tweens.h"
#include "engine/tweening/value_tweens.h"

namespace engine {

// A null property is dropped here, because TweenEngine::Single calls through every entry without a
// check.
TweenConfig& TweenConfig::Add(std::unique_ptr<TweenProperty> property) {
    if (property) properties.push_back(std::move(property));
    return *this;
}

// The accessor pair decides which value is animated and in which space; getter and setter must
// belong together, or the tween would read one value and write another.
TweenConfig& TweenConfig::Position(Vector3 end, bool isRelative) {
    return Add(std::make_unique<TransformVectorTween>(&Transform::Position, &Transform::SetPosition, end, isRelative));
}

TweenConfig& TweenConfig::LocalPosition(Vector3 end, bool isRelative) {
    return Add(std::make_unique<TransformVectorTween>(&Transform::LocalPosition, &Transform::SetLocalPosition, end,
                                                      isRelative));
}

TweenConfig& TweenConfig::Scale(Vector3 end, bool isRelative) {
    return Add(
        std::make_unique<TransformVectorTween>(&Transform::LocalScale, &Transform::SetLocalScale, end, isRelative));
}

// Uniform scale: an end of 2 becomes (2, 2, 2) and takes the vector path.
TweenConfig& TweenConfig::Scale(float end, bool isRelative) { return Scale(Vector3(end, end, end), isRelative); }

TweenConfig& TweenConfig::EulerAngles(Vector3 end, bool isRelative) {
    return Add(
        std::make_unique<TransformVectorTween>(&Transform::EulerAngles, &Transform::SetEulerAngles, end, isRelative));
}

TweenConfig& TweenConfig::LocalEulerAngles(Vector3 end, bool isRelative) {
    return Add(std::make_unique<TransformVectorTween>(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                                                      end, isRelative));
}

// The flag false picks the world rotation; LocalRotation passes true.
TweenConfig& TweenConfig::Rotation(Quaternion end, bool isRelative) {
    return Add(std::make_unique<TransformRotationTween>(false, end, isRelative));
}

TweenConfig& TweenConfig::LocalRotation(Quaternion end, bool isRelative) {
    return Add(std::make_unique<TransformRotationTween>(true, end, isRelative));
}

// The property keeps both functions, so whatever they capture by reference must outlive the tween.
TweenConfig& TweenConfig::FloatFunc(std::function<void(float)> setter, std::function<float()> getter, float end,
                                    bool isRelative) {
    return Add(std::make_unique<FloatFunctorTween>(std::move(setter), std::move(getter), end, isRelative));
}

TweenConfig& TweenConfig::Vector3Func(std::function<void(Vector3)> setter, std::function<Vector3()> getter, Vector3 end,
                                      bool isRelative) {
    return Add(std::make_unique<Vector3FunctorTween>(std::move(setter), std::move(getter), end, isRelative));
}

TweenConfig& TweenConfig::ColorFunc(std::function<void(Color)> setter, std::function<Color()> getter, Color end,
                                    bool isRelative) {
    return Add(std::make_unique<ColorFunctorTween>(std::move(setter), std::move(getter), end, isRelative));
}

TweenConfig& TweenConfig::FloatField(std::string name, float end, bool isRelative) {
    return Add(std::make_unique<FloatTweenField>(std::move(name), end, isRelative));
}

TweenConfig& TweenConfig::Vector3Field(std::string name, Vector3 end, bool isRelative) {
    return Add(std::make_unique<Vector3TweenField>(std::move(name), end, isRelative));
}

TweenConfig& TweenConfig::NamedColor(std::string name, Color end, bool isRelative) {
    return Add(std::make_unique<TargetColorTween>(end, isRelative, std::move(name)));
}

TweenConfig& TweenConfig::ColorProperty(Color end, bool isRelative) {
    return Add(std::make_unique<TargetColorTween>(end, isRelative));
}

TweenConfig& TweenConfig::Empty() { return Add(std::make_unique<EmptyTween>()); }

TweenConfig& TweenConfig::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

// Leaving out the type sets Loop again: SetLoops(3) after a call with another type drops that
// type, unlike TweenHandle::SetLoops with a count alone.
TweenConfig& TweenConfig::SetLoops(int count, TweenLoopType type) {
    loops = count;
    loopType = type;
    return *this;
}

TweenConfig& TweenConfig::SetEase(EaseType value) {
    ease = value;
    // A curve set earlier would otherwise still travel to the record beside the new ease.
    easeCurve.reset();
    return *this;
}

TweenConfig& TweenConfig::SetEaseCurve(Curve curve) {
    easeCurve = std::move(curve);
    return *this;
}

TweenConfig& TweenConfig::SetUpdateType(TweenUpdateType type) {
    updateType = type;
    return *this;
}

TweenConfig& TweenConfig::SetOnComplete(TweenHandle::CompletionHandler handler) {
    onComplete = std::move(handler);
    return *this;
}

} // namespace engine
