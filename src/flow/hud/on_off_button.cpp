/*
 * Keeps a switch's flag, its two child widgets and its dependent panels in step by sending each
 * change through SetIsSelected. A click raises the event once the change is done; SetIsOn takes
 * the same path silently. Switching on walks the next links and switches the others off; switching
 * off starts no walk, so the calls do not run round the ring.
 */
#include "flow/hud/on_off_button.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_group.h"
#include "flow/layout/rect_transform_extensions.h"
#include "foundation/scene/transform_search.h"

namespace octolane {
namespace {
void SetActive(engine::Ref<engine::Transform> widget, bool active) {
    if (widget) widget->Object().SetActive(active);
}
} // namespace

void OnOffButton::OnWake() {
    onWidget = engine::Ref<engine::Transform>(TransformExtensions::Find(GetTransform(), "On"));
    offWidget = engine::Ref<engine::Transform>(TransformExtensions::Find(GetTransform(), "Off"));
    // Applied even though the flag does not change, which SetIsOn would skip, so that the widgets
    // found above show the stored state.
    SetIsSelected(_isOn);
}

void OnOffButton::SetIsOn(bool value) {
    if (value != _isOn) SetIsSelected(value);
}

void OnOffButton::OnPointerClick(engine::PointerEvent&) {
    if (!isInteracteble) return;
    // In a group a click can only switch on: clicking the switch that is already on keeps it on
    // and still raises the event.
    SetIsSelected(next ? true : !_isOn);
    onValueChanged.Raise(_isOn);
}

void OnOffButton::SetIsSelected(bool value) {
    _isOn = value;
    SetActive(onWidget, value);
    SetActive(offWidget, !value);
    if (value && next) SwitchOffOthers();
    UpdateDependentPanels(value);
}

void OnOffButton::SwitchOffOthers() {
    OnOffButton* current = next.Get();
    for (int step = 0; step < MaximumChainSteps; ++step) {
        // The walk ends at the end of an open chain or back at this switch. Links that circle
        // without returning here, such as A to B to B, run into the step limit instead.
        if (!current || current == this) return;
        if (current->_isOn) current->SetIsSelected(false);
        current = current->next.Get();
    }
    engine::Log::Error(
        "Looks like there is an infinite loop created by chain of Next properties starting from this button", this);
}

void OnOffButton::UpdateDependentPanels(bool value) {
    std::vector<engine::RectTransform*> parents;
    auto show = [&parents](engine::Ref<engine::RectTransform> entry, bool active) {
        if (!entry) return;
        entry->Object().SetActive(active);
        engine::RectTransform* parent = entry->ParentRectTransform();
        if (parent && std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
    };
    for (engine::Ref<engine::RectTransform> entry : activeWhenOn)
        show(entry, value);
    for (engine::Ref<engine::RectTransform> entry : activeWhenOff)
        show(entry, !value);
    // Rebuilt after all the switching and once per parent, so three entries under one parent cost
    // one layout, made with their final states.
    for (engine::RectTransform* parent : parents)
        engine::LayoutGroup::RebuildUnder(parent->Object());
    if (!expandablePane) return;
    float change = value ? expandHeight : -expandHeight;
    RectTransformExtensions::SetSize(*expandablePane, expandablePane->Size() + engine::Vector2{0, change});
    if (engine::RectTransform* parent = expandablePane->ParentRectTransform())
        engine::LayoutGroup::RebuildUnder(parent->Object());
}

REFLECT(OnOffButton, engine::Component) {
    FIELDS(isInteracteble, _isOn, next, activeWhenOn, activeWhenOff, expandablePane, expandHeight);
}

} // namespace octolane
