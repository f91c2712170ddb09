#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

/// A control that raises Clicked when a press and its release both land on it while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace engine
