#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tweening/tween_property.h"

namespace engine {

/// How a class that has a colour shows it to tweens. Renderers, text and UI register theirs, once, at start-up.
struct TweenColorAccess {
    std::function<bool(const EngineObject&)> matches;
    std::function<Color(const EngineObject&)> get;
    std::function<void(EngineObject&, Color)> set;
};

/// The classes whose colour tweens can reach, in the order they registered.
namespace TweenColors {

void Register(TweenColorAccess access);

/// Registers a class by its colour accessors: `TweenColors::Register(&Renderer::GetColor, &Renderer::SetColor)`.
template <class T, class Value, class Parameter>
void Register(Value (T::*getter)() const, void (T::*setter)(Parameter)) {
    Register(TweenColorAccess{
        [](const EngineObject& object) { return dynamic_cast<const T*>(&object) != nullptr; },
        [getter](const EngineObject& object) { return Color((static_cast<const T&>(object).*getter)()); },
        [setter](EngineObject& object, Color value) { (static_cast<T&>(object).*setter)(value); },
    });
}

/// The access for the target, or for the first component with a colour on a target scene object; nullptr when
/// there is none. `holder` receives the object whose colour it is.
const TweenColorAccess* Find(EngineObject& target, EngineObject*& holder);

} // namespace TweenColors

/// The colour of a target of a registered class; with `alphaOnly`, only its alpha, the rest left as it is.
class TargetColorTween : public TweenProperty {
public:
    TargetColorTween(Color end, bool isRelative, bool alphaOnly = false);

    bool ValidateTarget(EngineObject* target) override;
    void PrepareForUse() override;
    void Tick(float elapsed) override;

private:
    const TweenColorAccess* access = nullptr;
    Ref<EngineObject> holder;
    Color givenEnd;
    TweenSpan<Color> span;
    bool alphaOnly = false;
};

} // namespace engine
