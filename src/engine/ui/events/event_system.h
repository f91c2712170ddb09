#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class InputModule;

/// Runs the UI's events: each frame, at the input stage, its input module delivers the pointer's events to what the
/// canvases' raycasters hit. The one enabled last is the current one.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    /// The module on the same object, added when there is none.
    InputModule& Module();

    /// Every element under the screen point, topmost first, over all canvases that have a raycaster.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    RaycastResult RaycastFirst(Vector2 screen) const;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaycastInto(Vector2 screen, std::vector<RaycastResult>& results) const;

    mutable std::vector<RaycastResult> hits; ///< RaycastFirst's, kept for their room: it runs every frame.
};

} // namespace engine
