#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tweening/tween_property.h"

namespace engine {

/// How a class that has a colour shows it to tweens. Renderers, text and UI register theirs, once, at start-up.
/// A class with several colours (a material's, by shader property name) takes the name; the main colour has none.
struct TweenColorAccess {
    std::function<bool(const EngineObject&)> matches;
    std::function<Color(const EngineObject&, std::string_view name)> get;
    std::function<void(EngineObject&, std::string_view name, Color)> set;
};

/// The classes whose colour tweens can reach, in the order they registered.
namespace TweenColors {

void Register(TweenColorAccess access);

/// Registers a class by its colour accessors: `TweenColors::Register(&Renderer::GetColor, &Renderer::SetColor)`.
template <class T, class Value, class Parameter>
void Register(Value (T::*getter)() const, void (T::*setter)(Parameter)) {
    Register(TweenColorAccess{
        [](const EngineObject& object) { return dynamic_cast<const T*>(&object) != nullptr; },
        [getter](const EngineObject& object, std::string_view) {
            return Color((static_cast<const T&>(object).*getter)());
        },
        [setter](EngineObject& object, std::string_view, Color value) { (static_cast<T&>(object).*setter)(value); },
    });
}

/// Registers a class by its named colours: `TweenColors::RegisterNamed(&Material::GetColor, &Material::SetColor)`.
template <class T, class Value, class Parameter>
void RegisterNamed(Value (T::*getter)(std::string_view) const, void (T::*setter)(std::string_view, Parameter)) {
    Register(TweenColorAccess{
        [](const EngineObject& object) { return dynamic_cast<const T*>(&object) != nullptr; },
        [getter](const EngineObject& object, std::string_view name) {
            return Color((static_cast<const T&>(object).*getter)(name));
        },
        [setter](EngineObject& object, std::string_view name, Color value) {
            (static_cast<T&>(object).*setter)(name, value);
        },
    });
}

/// The access for the target, or for the first component with a colour on a target scene object; nullptr when
/// there is none. `holder` receives the object whose colour it is.
const TweenColorAccess* Find(EngineObject& target, EngineObject*& holder);

} // namespace TweenColors

/// The colour of a target of a registered class, its main one or the one of that name.
class TargetColorTween : public TweenProperty {
public:
    TargetColorTween(Color end, bool isRelative, std::string name = {});

    bool ValidateTarget(EngineObject* target) override;
    void PrepareForUse() override;
    void Tick(float elapsed) override;

private:
    const TweenColorAccess* access = nullptr;
    Ref<EngineObject> holder;
    Color givenEnd;
    TweenSpan<Color> span;
    std::string name;
};

} // namespace engine
