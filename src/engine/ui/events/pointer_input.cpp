/*
 * Reads the engine's mouse position for the UI, dropping its z.
 */
#include "engine/ui/events/pointer_input.h"

namespace engine {

REFLECT(PointerInput, Component) {}

Vector2 PointerInput::MousePosition() const {
    Vector3 position = Input::MousePosition();
    return {position.x, position.y};
}

} // namespace engine
