#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane {

/// An on/off switch whose "On" and "Off" children show its state; chained through `next`, switches form a radio
/// group, and each may show, hide or grow panels with its state.
class OnOffButton : public engine::Component, public engine::PointerClickHandler {
public:
    using ValueChangedEvent = engine::Event<bool>;

    ValueChangedEvent onValueChanged; ///< Raised at every click, with the state after it.

    bool isOn() const { return _isOn; }
    /// Announces nothing.
    void SetIsOn(bool value);

    void OnWake() override;
    void OnPointerClick(engine::PointerEvent& event) override;

    bool isInteracteble = true;
    engine::Ref<OnOffButton> next; ///< The next switch of a radio group, usually closing a ring.
    std::vector<engine::Ref<engine::RectTransform>> activeWhenOn;
    std::vector<engine::Ref<engine::RectTransform>> activeWhenOff;
    engine::Ref<engine::RectTransform> expandablePane; ///< Grows by expandHeight while on.
    float expandHeight = 0.0f;                         ///< Canvas units.

protected:
    virtual void SetIsSelected(bool value);

private:
    REFLECT_FRIEND(OnOffButton);

    static constexpr int MaximumChainSteps = 33;

    void SwitchOffOthers();
    void UpdateDependentPanels(bool value);

    bool _isOn = false;
    engine::Ref<engine::Transform> onWidget;  ///< The child "On".
    engine::Ref<engine::Transform> offWidget; ///< The child "Off".
};

} // namespace octolane
