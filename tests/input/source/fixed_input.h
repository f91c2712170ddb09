#pragma once

#include "engine/ui/events/pointer_input.h"
#include "input/source/input_source.h"

namespace octolane::testing {

/// A source whose button 0 is held or not, at a fixed point, for both the game and the UI. Nothing else is pressed.
class FixedInput : public engine::PointerInput, public IInput {
public:
    bool GetKey(engine::KeyCode) const override { return false; }
    bool GetKeyDown(engine::KeyCode) const override { return false; }
    bool GetKeyUp(engine::KeyCode) const override { return false; }
    bool GetMouseButton(int button) const override { return held && button == 0; }
    bool GetMouseButtonDown(int) const override { return false; }
    bool GetMouseButtonUp(int) const override { return false; }
    engine::Vector2 mousePosition() const override { return position; }
    engine::Vector2 MousePosition() const override { return position; }
    engine::PointerInput* GetAsBaseInput() override { return this; }

    bool held = false;
    engine::Vector2 position; ///< Pixels.
};

} // namespace octolane::testing
