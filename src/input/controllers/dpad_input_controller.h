#pragma once

#include "input/controllers/input_controller.h"

namespace octolane {

/// A two-axis pad: the drag accumulated per axis into values from -1 to 1.
class DPadInputController : public InputController {
public:
    engine::Event<float, float> DPadUpdated; ///< Horizontal and vertical axis.

    float fullHorizontalInputViewportDistance = 1; ///< Accumulated drag, screen heights, giving a horizontal axis of 1.
    float fullVerticalInputViewportDistance = 1;   ///< Accumulated drag, screen heights, giving a vertical axis of 1.
    engine::Vector2 vStickAccumulatedDelta;        ///< Per-axis clamped sum of the drag deltas.

    float HAxis() const { return hAxis; }
    float VAxis() const { return vAxis; }

protected:
    void OnDrag() override;
    void OnDragEnd() override;
    virtual void OnDPadUpdate(float horizontal, float vertical);

    float hAxis = 0;
    float vAxis = 0;
};

} // namespace octolane
