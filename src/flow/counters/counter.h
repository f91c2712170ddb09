#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace octolane {

/// One observable number of the game, bounded above only. For every change: ValueChanged, the write hook, then
/// ValueIncreased, ValueDecreased or ValueSet.
template <class T>
class CounterOf : public engine::Component {
public:
    engine::Event<T, T> ValueIncreased; ///< New value, increment.
    engine::Event<T, T> ValueDecreased; ///< New value, decrement.
    engine::Event<T> ValueSet;          ///< The value asked for, before the bound is applied.
    engine::Event<T> ValueChanged;      ///< The new value.

    T maximumValue = 1000000; ///< There is no lower bound.
    T initialValue = 0;

    T Value() const { return _value; }
    void SetValue(T value) { SetValue(value, false); }
    void IncreaseValue(T increment) {
        if (ApplyValue(Sum(_value, increment))) ValueIncreased.Raise(_value, increment);
    }
    void DecreaseValue(T decrement) {
        if (ApplyValue(Difference(_value, decrement))) ValueDecreased.Raise(_value, decrement);
    }

protected:
    /// Called after each change of the value.
    virtual void WriteValue() {}

    /// Raises ValueSet with the value asked for when it changed the counter, or always when forced.
    void SetValue(T value, bool forceEvent) {
        if (ApplyValue(value) || forceEvent) ValueSet.Raise(value);
    }

    /// Stores the bounded value; false when that is the value already held.
    bool ApplyValue(T value) {
        value = std::min(value, maximumValue);
        if (value == _value) return false;
        _value = value;
        ValueChanged.Raise(value);
        WriteValue();
        return true;
    }

private:
    // Whole sums saturate at the limits of the type rather than wrap round.
    static T Sum(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return Saturated(int64_t{a} + b);
        else
            return a + b;
    }
    static T Difference(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return Saturated(int64_t{a} - b);
        else
            return a - b;
    }
    static T Saturated(int64_t value) {
        return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    T _value = 0;
};

/// The fields and operations of a counter class, for its reflection block.
template <class C, class T>
void DescribeCounter(engine::TypeBuilder<C>& type) {
    type.Field("maximumValue", static_cast<T C::*>(&C::maximumValue));
    type.Field("initialValue", static_cast<T C::*>(&C::initialValue));
    type.Property("Value", &C::Value, static_cast<void (CounterOf<T>::*)(T)>(&C::SetValue));
    type.Method("IncreaseValue", &C::IncreaseValue);
    type.Method("DecreaseValue", &C::DecreaseValue);
}

} // namespace octolane
