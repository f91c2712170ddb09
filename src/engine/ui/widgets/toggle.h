#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Graphic;

/// A control that a click turns on and off; its mark shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises ValueChanged when the state changes.
    void SetIsOn(bool value);
    /// Changes the state without telling anyone.
    void SetIsOnWithoutNotify(bool value);
    Graphic* Mark() const { return mark.Get(); }
    void SetMark(Graphic* graphic);

    void OnPointerClick(PointerEvent& event) override;
    void OnWake() override;

private:
    REFLECT_FRIEND(Toggle);

    void ShowMark();

    bool isOn = false;
    Ref<Graphic> mark;
};

} // namespace engine
