/*
 * Turns one pointer sample per frame into handler calls. Process updates the shared `pointer`
 * state, asks the event system on its own object for the topmost hit, and then runs hover, press,
 * drag and release in that order, so a press and release seen in one frame still arrive as down
 * before up. The press stores its targets as references, and later frames use those for drag and
 * release, wherever the pointer has gone.
 */
#include "engine/ui/events/input_module.h"

#include <algorithm>

#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input.h"

namespace engine {

REFLECT(InputModule, Component) { FIELDS(dragThreshold); }

// A live override wins. Otherwise the object's own PointerInput is found, or added, when first
// needed and kept from then on.
PointerInput& InputModule::GetInput() {
    if (PointerInput* replaced = inputOverride.Get()) return *replaced;
    if (!ownInput) {
        ownInput = GetComponent<PointerInput>();
        if (!ownInput) ownInput = &Object().AddComponent<PointerInput>();
    }
    return *ownInput;
}

void InputModule::Process() {
    PointerInput& input = GetInput();
    Vector2 position = input.MousePosition();
    // The first sample has nothing to compare with: without the flag, a pointer first seen at
    // (300, 200) would report a jump that long.
    pointer.delta = hasPosition ? position - pointer.position : Vector2::Zero();
    pointer.position = position;
    hasPosition = true;

    EventSystem* system = GetComponent<EventSystem>();
    // Without an event system on the same object nothing is hit, and what was hovered gets its
    // exit.
    pointer.pointerCurrentRaycast = system ? system->RaycastFirst(position) : RaycastResult{};
    SceneObject* current = pointer.pointerCurrentRaycast.object.Get();

    MoveOver(current);
    if (input.GetMouseButtonDown(pointer.button)) Press(current);
    ProcessDrag();
    if (input.GetMouseButtonUp(pointer.button)) Release(current);
}

// Compares the chains of ancestors, so a shared parent hears nothing. Moving from a button to a
// label in the same panel sends an exit to the button and an enter to the label, but none to the
// panel. Exits run from the deepest up, enters from the outermost down.
void InputModule::MoveOver(SceneObject* current) {
    under.clear();
    for (SceneObject* o = current; o; o = o->Parent())
        under.emplace_back(*o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // Set before the exits, so exit handlers already see the new element here.
    pointer.pointerEnter = current;
    // Handlers may disable the module, which forgets what is hovered: both passes read the lists as they stood.
    left.assign(hovered.begin(), hovered.end());
    for (const Ref<SceneObject>& gone : left)
        if (!contains(under, gone) && gone)
            EventDispatch::Execute<PointerExitHandler>(*gone, [&](PointerExitHandler& h) { h.OnPointerExit(pointer); });
    for (auto it = under.rbegin(); it != under.rend(); ++it)
        if (!contains(left, *it) && *it)
            EventDispatch::Execute<PointerEnterHandler>(**it,
                                                        [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    hovered.assign(under.begin(), under.end());
}

void InputModule::Press(SceneObject* current) {
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    SceneObject* pressed = EventDispatch::ExecuteHierarchy<PointerDownHandler>(
        current, [&](PointerDownHandler& h) { h.OnPointerDown(pointer); });
    // An element that only clicks still takes the press, so that its release and click find it.
    if (!pressed) pressed = EventDispatch::Handler<PointerClickHandler>(current);
    pointer.pointerPress = pressed;
    // Looked up apart from the press, so a button can take the press while an ancestor takes the
    // drag. An object that handles only the beginning of a drag is the second choice.
    SceneObject* dragged = EventDispatch::Handler<DragHandler>(current);
    if (!dragged) dragged = EventDispatch::Handler<BeginDragHandler>(current);
    pointer.pointerDrag = dragged;
}

void InputModule::ProcessDrag() {
    SceneObject* dragged = pointer.pointerDrag.Get();
    if (!dragged || !GetInput().GetMouseButton(pointer.button)) return;
    if (!pointer.dragging) {
        // With the default of 10, a press at (100, 100) becomes a drag at (106, 108), which is
        // exactly 10 pixels away.
        if ((pointer.position - pointer.pressPosition).Magnitude() < dragThreshold) return;
        pointer.dragging = true;
        // Once dragged, the press no longer counts as a click, even if released over the same
        // element.
        pointer.eligibleForClick = false;
        EventDispatch::Execute<BeginDragHandler>(*dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer); });
    }
    // Read again, since the begin handler may have destroyed the object or disabled the module.
    // The frame that begins a drag also delivers its first OnDrag.
    if (SceneObject* still = pointer.pointerDrag.Get())
        EventDispatch::Execute<DragHandler>(*still, [&](DragHandler& h) { h.OnDrag(pointer); });
}

void InputModule::Release(SceneObject* current) {
    SceneObject* pressed = pointer.pointerPress.Get();
    if (pressed)
        EventDispatch::Execute<PointerUpHandler>(*pressed, [&](PointerUpHandler& h) { h.OnPointerUp(pointer); });
    // Looked up after the up handlers ran, so an element they disabled is no longer found. The
    // click needs the same object to have taken the press and to be the nearest click handler
    // under the pointer now.
    SceneObject* clicked = EventDispatch::Handler<PointerClickHandler>(current);
    if (pressed && clicked == pressed && pointer.eligibleForClick) {
        ++pointer.clickCount;
        EventDispatch::Execute<PointerClickHandler>(*clicked,
                                                    [&](PointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    // A press that never passed the threshold had no begin, so it gets no end.
    if (SceneObject* dragged = pointer.pointerDrag.Get(); dragged && pointer.dragging)
        EventDispatch::Execute<EndDragHandler>(*dragged, [&](EndDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.pointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

void InputModule::OnDisable() {
    // A press in progress ends where it started: its element gets its release.
    if (SceneObject* pressed = pointer.pointerPress.Get())
        EventDispatch::Execute<PointerUpHandler>(*pressed, [&](PointerUpHandler& h) { h.OnPointerUp(pointer); });
    // Starts afresh, click count included; with hasPosition off, the first frame after enabling
    // again reports no movement.
    pointer = PointerEvent{};
    hovered.clear();
    hasPosition = false;
}

} // namespace engine
