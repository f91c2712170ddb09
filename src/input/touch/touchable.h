#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/events/pointer_event.h"
#include "input/touch/raycastable.h"

namespace octolane {

/// An invisible touch area that tells when a press begins on it and when that press ends, wherever it is released.
class Touchable : public Raycastable, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchUp;

    /// A press that began here is in progress.
    bool IsDown() const { return isDown; }

    /// Ends at a fresh press: a press already held when it starts must be released first.
    engine::Routine WaitForTouchDown();
    /// Ends at the release of a press.
    engine::Routine WaitForTouchUp();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnDisable() override;

private:
    void TouchUp();

    bool isDown = false;
};

} // namespace octolane
