#include "tween/extensions/value_tweens.h"

#include <memory>

#include "engine/tweening/tween_engine.h"
#include "foundation/scene/game_object_extensions.h"
#include "tween/core/property_tween.h"
#include "tween/core/tween_config_extensions.h"

namespace octolane::TweenExtensions {

using engine::TweenConfig;
using engine::TweenEngine;

engine::TweenHandle destroyOnEnd(engine::TweenHandle tween) {
    engine::Ref<engine::EngineObject> target = tween.Target();
    tween.SetOnComplete([target](const engine::TweenHandle&) {
        if (target) GameObjectExtensions::DestroySelf(*target);
    });
    return tween;
}

engine::TweenHandle floatPropTo(engine::EngineObject& object, std::string propertyName, float duration, float endValue,
                                bool isRelative) {
    return TweenEngine::To(
        object, duration,
        TweenConfig().Add(std::make_unique<FloatPropertyTween>(std::move(propertyName), endValue, isRelative)));
}

engine::TweenHandle floatTo(engine::EngineObject& object, std::string fieldName, float duration, float endValue,
                            bool isRelative) {
    return TweenEngine::To(object, duration, TweenConfig().FloatField(std::move(fieldName), endValue, isRelative));
}

engine::TweenHandle floatFuncTo(engine::EngineObject& object, std::function<void(float)> setter,
                                std::function<float()> getter, float duration, float endValue, bool isRelative) {
    return TweenEngine::To(object, duration,
                           TweenConfig().FloatFunc(std::move(setter), std::move(getter), endValue, isRelative));
}

engine::TweenHandle vector3PropTo(engine::EngineObject& object, std::string propertyName, float duration,
                                  engine::Vector3 endValue, bool isRelative) {
    return TweenEngine::To(
        object, duration,
        TweenConfig().Add(std::make_unique<Vector3PropertyTween>(std::move(propertyName), endValue, isRelative)));
}

engine::TweenHandle vector3To(engine::EngineObject& object, std::string fieldName, float duration,
                              engine::Vector3 endValue, bool isRelative) {
    return TweenEngine::To(object, duration, TweenConfig().Vector3Field(std::move(fieldName), endValue, isRelative));
}

engine::TweenHandle colorPropTo(engine::EngineObject& object, std::string propertyName, float duration,
                                engine::Color endValue, bool isRelative) {
    return TweenEngine::To(
        object, duration,
        TweenConfig().Add(std::make_unique<ColorPropertyTween>(std::move(propertyName), endValue, isRelative)));
}

engine::TweenHandle anchoredPositionTo(engine::RectTransform& rectTransform, float duration, engine::Vector3 endValue,
                                       bool isRelative) {
    TweenConfig config;
    TweenConfigExtensions::anchoredPosition(config, endValue, isRelative);
    return TweenEngine::To(rectTransform, duration, config);
}

} // namespace octolane::TweenExtensions
