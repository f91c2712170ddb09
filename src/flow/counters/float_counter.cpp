#include "flow/counters/float_counter.h"

#include <algorithm>

namespace octolane {

void FloatCounter::OnStart() { SetValue(initialValue, true); }

void FloatCounter::IncreaseValue(float increment) {
    if (ApplyValue(_value + increment)) ValueIncreased.Raise(_value, increment);
}

void FloatCounter::DecreaseValue(float decrement) {
    if (ApplyValue(_value - decrement)) ValueDecreased.Raise(_value, decrement);
}

void FloatCounter::SetValue(float value, bool forceEvent) {
    if (ApplyValue(value) || forceEvent) ValueSet.Raise(value);
}

bool FloatCounter::ApplyValue(float value) {
    value = std::min(value, maximumValue);
    if (value == _value) return false;
    _value = value;
    ValueChanged.Raise(value);
    return true;
}

REFLECT(FloatCounter, engine::Component) {
    FIELDS(maximumValue, initialValue);
    type.Property("Value", &FloatCounter::Value, static_cast<void (FloatCounter::*)(float)>(&FloatCounter::SetValue));
    METHODS(IncreaseValue, DecreaseValue);
}

} // namespace octolane
