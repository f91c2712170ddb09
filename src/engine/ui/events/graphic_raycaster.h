#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class Canvas;
class Graphic;

/// Finds the graphics of its canvas under a screen point: active, enabled, marked as targets, in groups that let rays
/// through, whatever their alpha. Results come topmost first.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true; ///< Skips elements turned to face away from the screen.

    void Raycast(Vector2 screen, std::vector<RaycastResult>& results) const;

private:
    mutable std::vector<Graphic*> graphics; ///< The canvas's graphics in draw order, gathered anew for each ray.
};

} // namespace engine
