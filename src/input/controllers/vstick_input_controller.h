#pragma once

#include "input/controllers/input_controller.h"

namespace octolane {

/// A virtual stick: the drag accumulated into a direction and a strength from 0 to 1.
class VStickInputController : public InputController {
public:
    engine::Event<engine::Vector2, float> VStickUpdate; ///< Direction and value.

    float minInputViewportDistance = 0.005f;  ///< Accumulated drag, screen heights, below which the stick keeps still.
    float fullInputViewportDistance = 0.025f; ///< Accumulated drag, screen heights, giving value 1; the clamp length.
    engine::Vector2 vStickAccumulatedDelta;   ///< Clamped sum of the drag deltas.

    /// Unit direction, or zero when released.
    engine::Vector2 Direction() const { return direction; }
    float Value() const { return value; }

    /// Stores both and announces them when either changed.
    void SetVStickState(engine::Vector2 newDirection, float newValue);

protected:
    void OnDrag() override;
    void OnDragEnd() override;
    virtual void OnVStickUpdate(engine::Vector2 stickDirection, float stickValue);

    engine::Vector2 direction;
    float value = 0;
};

} // namespace octolane
