#pragma once

#include <string>

namespace engine {

class EngineObject;

/// The text by which the log names an object: a scene object's path from its root, a component's path and class.
std::string ObjectPathForLog(const EngineObject& object);

} // namespace engine
