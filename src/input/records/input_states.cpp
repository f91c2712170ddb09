/*
 * Compares and prints recorded input states. An IsSame call runs down the class chain to the name
 * check in InputState, then each level adds its own field, so two states match when their names
 * and all their values do.
 */
#include "input/records/input_states.h"

#include "input/source/key_names.h"

namespace octolane {

bool ButtonState::IsSame(const InputState& other) const {
    // The cast is unchecked, so the caller must pass a state of the same class; equal names alone
    // don't prove that.
    return InputState::IsSame(other) && isDown == static_cast<const ButtonState&>(other).isDown;
}

bool MouseButtonState::IsSame(const InputState& other) const {
    return ButtonState::IsSame(other) && button == static_cast<const MouseButtonState&>(other).button;
}

bool KeyState::IsSame(const InputState& other) const {
    return ButtonState::IsSame(other) && key == static_cast<const KeyState&>(other).key;
}

std::string KeyState::ToString() const { return (isDown ? "d " : "u ") + KeyNames::NameOf(key); }

bool PositionState::IsSame(const InputState& other) const {
    return InputState::IsSame(other) && position == static_cast<const PositionState&>(other).position;
}

bool AxisState::IsSame(const InputState& other) const {
    // Exact float comparison: 0.5 and 0.5001 differ, and a NaN isn't the same as itself.
    return InputState::IsSame(other) && value == static_cast<const AxisState&>(other).value;
}

} // namespace octolane
