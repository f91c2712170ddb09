#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace octolane {

/// One change of input at a moment of a recording: a button, a key, the pointer position or an axis.
class InputState {
public:
    virtual ~InputState() = default;

    /// Only asked with another state of the same class.
    virtual bool IsSame(const InputState& other) const { return name == other.name; }

    std::string name;
};

/// A state that is either down or up.
class ButtonState : public InputState {
public:
    bool IsSame(const InputState& other) const override;
    bool isUp() const { return !isDown; }

    bool isDown = false;
};

/// A pointer button, 0 being the primary pointer; named "MB_" and the button's digit.
class MouseButtonState : public ButtonState {
public:
    bool IsSame(const InputState& other) const override;

    int32_t button = 0;
};

/// A key; named "K_" and the key's name.
class KeyState : public ButtonState {
public:
    bool IsSame(const InputState& other) const override;
    /// "d " or "u " and the key's name: "d Escape".
    std::string ToString() const;

    engine::KeyCode key = engine::KeyCode::None;
};

/// The pointer position in screen pixels; named "mousePosition".
class PositionState : public InputState {
public:
    bool IsSame(const InputState& other) const override;

    engine::Vector2 position; ///< Pixels, origin bottom left.
};

/// A named axis value.
class AxisState : public InputState {
public:
    bool IsSame(const InputState& other) const override;

    float value = 0;
};

} // namespace octolane
