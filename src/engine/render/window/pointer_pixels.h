#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector_int.h"

namespace engine {

/// Where the window's points land in drawable pixels, origin bottom left: the window counts in units from the top
/// left, which a dense screen draws with more than one pixel each.
namespace PointerPixels {

/// A point of the window (units, origin top left) as a drawable pixel.
Vector2 FromWindow(Vector2 point, Vector2Int windowSize, Vector2Int drawableSize);
/// A touch point given in 0..1 of the window (origin top left) as a drawable pixel.
Vector2 FromNormalised(Vector2 point, Vector2Int drawableSize);

} // namespace PointerPixels
} // namespace engine
