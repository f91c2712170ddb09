#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_property.h"

namespace engine {

class FieldInfo;

/// Changes nothing: a tween of it is a pure timer.
class EmptyTween : public TweenProperty {
public:
    void Tick(float) override {}
    void PrepareForUse() override {}
};

/// A value reached through a setter and a getter, which the caller gives.
template <class T>
class FunctorTween : public TweenProperty {
public:
    FunctorTween(std::function<void(T)> setter, std::function<T()> getter, T end, bool isRelative)
        : TweenProperty(isRelative), setter(std::move(setter)), getter(std::move(getter)), givenEnd(end) {}

    bool ValidateTarget(EngineObject*) override { return static_cast<bool>(setter); }
    void PrepareForUse() override { span = SpanFrom(getter ? getter() : givenEnd, givenEnd); }
    void Tick(float elapsed) override { setter(Blend(span, elapsed)); }

private:
    std::function<void(T)> setter;
    std::function<T()> getter;
    T givenEnd;
    TweenSpan<T> span;
};

using FloatFunctorTween = FunctorTween<float>;
using Vector3FunctorTween = FunctorTween<Vector3>;
using ColorFunctorTween = FunctorTween<Color>;

/// A reflected field of the target, found by name; the target's class must reflect it with exactly this type.
/// A name that the class lacks fails validation, with "could not find field with name: " and the name as an error.
template <class T>
class FieldTween : public TweenProperty {
public:
    FieldTween(std::string name, T end, bool isRelative)
        : TweenProperty(isRelative), name(std::move(name)), givenEnd(end) {}

    bool ValidateTarget(EngineObject* target) override;
    void PrepareForUse() override;
    void Tick(float elapsed) override;

private:
    T* Value() const;

    std::string name;
    T givenEnd;
    Ref<EngineObject> object;
    const FieldInfo* field = nullptr;
    TweenSpan<T> span;
};

using FloatTweenField = FieldTween<float>;
using Vector3TweenField = FieldTween<Vector3>;

extern template class FieldTween<float>;
extern template class FieldTween<Vector3>;

} // namespace engine
