#pragma once

#include "engine/input/key_code.h"

namespace engine {

/// The engine's key for an SDL key code; KeyCode::None for keys the engine does not know.
KeyCode KeyFromSdl(int sdlKey);

} // namespace engine
