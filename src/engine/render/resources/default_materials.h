#pragma once

#include "engine/render/resources/material.h"

namespace engine {

/// Materials that renderers fall back on when none is set, one of each a run.
namespace DefaultMaterials {

/// "Sprites/Default", white: what sprites, lines and trails draw with.
Material& Sprite();

} // namespace DefaultMaterials
} // namespace engine
