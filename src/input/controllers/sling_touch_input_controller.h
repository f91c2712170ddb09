#pragma once

#include "engine/core/ref.h"
#include "input/controllers/input_controller.h"

namespace octolane {

enum class SlingState { None = 0, Touched = 1, Dragged = 2 };

/// A sling: the pull from where a touch went down on a ground plane to where the pointer is on it now.
class SlingTouchInputController : public InputController {
public:
    engine::Ref<engine::Transform> groundPlane; ///< The plane goes through it, with its forward axis as the normal.
    bool isDebugModeActive = false;             ///< Posts debug values while the scene is drawn in an editor.
    engine::Event<> OnSlingStarted;
    engine::Event<> OnSlung;
    engine::Event<> OnSlingEnded;
    SlingState slingState = SlingState::None;
    engine::Vector3 SlingFrom; ///< World point on the plane where the touch went down.
    engine::Vector3 SlingTo;   ///< World point on the plane under the pointer now.

    engine::Vector3 SlingDelta() const { return SlingTo - SlingFrom; }

protected:
    // These replace the base hooks, so TouchDown, TouchUp and Drag are not raised.
    void OnTouchDown() override;
    void OnDrag() override;
    void OnTouchUp() override;

    virtual void OnSlingStart() { OnSlingStarted.Raise(); }
    virtual void OnSling() { OnSlung.Raise(); }
    virtual void OnSlingEnd() { OnSlingEnded.Raise(); }
};

} // namespace octolane
