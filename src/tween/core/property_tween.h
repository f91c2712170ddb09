#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_property.h"

namespace octolane {

/// A reflected value of the target by name: a writable property of exactly type T, or else a field of that type.
/// A name that the class lacks fails validation with "could not find property with name: " as an error.
template <class T>
class PropertyTween : public engine::TweenProperty {
public:
    PropertyTween(std::string propertyName, T endValue, bool isRelative)
        : TweenProperty(isRelative), propertyName(std::move(propertyName)), givenEnd(endValue) {}

    bool ValidateTarget(engine::EngineObject* target) override;
    void PrepareForUse() override { span = SpanFrom(getter(), givenEnd); }
    void Tick(float elapsed) override { setter(Blend(span, elapsed)); }

private:
    std::string propertyName;
    T givenEnd;
    std::function<T()> getter;
    std::function<void(T)> setter;
    engine::TweenSpan<T> span;
};

using FloatPropertyTween = PropertyTween<float>;
using Vector3PropertyTween = PropertyTween<engine::Vector3>;
using ColorPropertyTween = PropertyTween<engine::Color>;

extern template class PropertyTween<float>;
extern template class PropertyTween<engine::Vector3>;
extern template class PropertyTween<engine::Color>;

} // namespace octolane
