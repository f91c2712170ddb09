/*
 * Gives the same fixed text for every object, without reading it.
 */
#include "engine/core/object_path.h"

namespace engine {

std::string ObjectPathForLog(const EngineObject&) { return "?"; }

} // namespace engine
