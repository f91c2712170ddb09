#pragma once

#include "flow/counters/counter.h"

namespace octolane {

/// One observable continuous quantity of the game, such as the fuel in a tank; it takes its initial value before its
/// first frame.
class FloatCounter : public CounterOf<float> {
public:
    void OnStart() override { SetValue(initialValue, true); }
};

} // namespace octolane
