#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace octolane {

/// One observable continuous quantity of the game, bounded above only, such as the fuel in a tank.
class FloatCounter : public engine::Component {
public:
    engine::Event<float, float> ValueIncreased; ///< New value, increment.
    engine::Event<float, float> ValueDecreased; ///< New value, decrement.
    engine::Event<float> ValueSet;              ///< The value asked for, before the bound is applied.
    engine::Event<float> ValueChanged;          ///< The new value.

    float Value() const { return _value; }
    void SetValue(float value) { SetValue(value, false); }
    void IncreaseValue(float increment);
    void DecreaseValue(float decrement);

    void OnStart() override;

    float maximumValue = 1000000;
    float initialValue = 0;

private:
    REFLECT_FRIEND(FloatCounter);

    void SetValue(float value, bool forceEvent);
    bool ApplyValue(float value);

    float _value = 0;
};

} // namespace octolane
