#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace octolane {

/// Immediate-mode drawing that the engine's GUI leaves out.
namespace GUIUtilityEx {

/// A rectangle of GUI units, origin top left, filled with the colour, behind what is drawn after it.
void DrawFilledRect(const engine::Rect& position, engine::Color color);

} // namespace GUIUtilityEx
} // namespace octolane
