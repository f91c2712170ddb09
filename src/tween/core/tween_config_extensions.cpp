#include "tween/core/tween_config_extensions.h"

#include <memory>

#include "tween/core/anchored_position_tween.h"

namespace octolane::TweenConfigExtensions {

engine::TweenConfig& anchoredPosition(engine::TweenConfig& config, engine::Vector3 endValue, bool isRelative) {
    return config.Add(std::make_unique<AnchoredPositionTweenProperty>(endValue, isRelative));
}

engine::TweenConfig& canvasRendererColor(engine::TweenConfig& config, engine::Graphic& renderer, engine::Color endValue,
                                         bool isRelative) {
    engine::Ref<engine::Graphic> graphic = renderer;
    return config.ColorFunc(
        [graphic](engine::Color value) {
            if (graphic) graphic->SetColor(value);
        },
        [graphic] { return graphic ? graphic->GetColor() : engine::Color(); }, endValue, isRelative);
}

} // namespace octolane::TweenConfigExtensions
