#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/events/pointer_event.h"
#include "input/touch/touchable.h"

namespace octolane {

/// A touch area that also tells of clicks: a press and its release on this same element.
class Clickable : public Touchable, public engine::PointerClickHandler {
public:
    engine::Event<> OnClick;

    /// Ends at a fresh press, after a selection haptic.
    engine::Routine WaitForPress();
    /// Ends at the release that follows a fresh press, wherever the pointer is then.
    engine::Routine WaitForClick();

    void OnPointerClick(engine::PointerEvent& event) override;
};

} // namespace octolane
