/*
 * Passes the rectangle and its colour straight on to the GUI's box call.
 */
#include "diagnostics/console/gui_utility_ex.h"

#include "engine/ui/immediate/gui.h"

namespace octolane::GUIUtilityEx {

void DrawFilledRect(const engine::Rect& position, engine::Color color) { engine::Gui::Box(position, color); }

} // namespace octolane::GUIUtilityEx
