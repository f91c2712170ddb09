/*
 * Forwards queries to the live device: keys go straight to the engine's input, while buttons and
 * position go through the base input object.
 */
#include "input/source/default_input.h"

#include "engine/input/input.h"

namespace octolane {

bool DefaultInput::GetKey(engine::KeyCode key) const { return engine::Input::GetKey(key); }
bool DefaultInput::GetKeyDown(engine::KeyCode key) const { return engine::Input::GetKeyDown(key); }
bool DefaultInput::GetKeyUp(engine::KeyCode key) const { return engine::Input::GetKeyUp(key); }

bool DefaultInput::GetMouseButton(int button) const {
    // Fetched anew on each call, so a base object that is no longer there reads as a released
    // button.
    engine::PointerInput* base = baseInput.Get();
    return base && base->GetMouseButton(button);
}

bool DefaultInput::GetMouseButtonDown(int button) const {
    engine::PointerInput* base = baseInput.Get();
    return base && base->GetMouseButtonDown(button);
}

bool DefaultInput::GetMouseButtonUp(int button) const {
    engine::PointerInput* base = baseInput.Get();
    return base && base->GetMouseButtonUp(button);
}

engine::Vector2 DefaultInput::mousePosition() const {
    engine::PointerInput* base = baseInput.Get();
    // The fallback equals a real pointer in the corner, so callers can't tell the two apart.
    return base ? base->MousePosition() : engine::Vector2::Zero();
}

} // namespace octolane
