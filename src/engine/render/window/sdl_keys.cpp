/*
 * Translates SDL key codes, first by ranges whose codes run in sequence and then one by one.
 */
#include "engine/render/window/sdl_keys.h"

#include <SDL2/SDL.h>

namespace engine {

KeyCode KeyFromSdl(int sdlKey) {
    // The cast relies on KeyCode giving letters and digits the same numbers as SDL, which uses
    // their ASCII codes; renumbering KeyCode would break it.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(sdlKey);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<KeyCode>(sdlKey);
    // Carries over the distance from F1, so F3 becomes KeyCode::F1 + 2.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + sdlKey - SDLK_F1);
    switch (sdlKey) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    // Both Enter keys give the same key, so callers cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    // Callers must check for None before passing the key on.
    default: return KeyCode::None;
    }
}

} // namespace engine
