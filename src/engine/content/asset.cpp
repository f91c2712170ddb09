/*
 * Registers Asset with the reflection system as an EngineObject, without reflected fields.
 */
#include "engine/content/asset.h"

#include "engine/core/reflection.h"

namespace engine {

REFLECT(Asset, EngineObject) {}

} // namespace engine
