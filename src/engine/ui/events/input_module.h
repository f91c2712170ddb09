#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/pointer_input.h"

namespace engine {

/// Turns the pointer into UI events, once a frame: enter and exit as it moves over elements, down and up on a press
/// (the release goes to the element that took the press, wherever the pointer is by then), a click when press and
/// release meet the same element, and drags past a threshold. It reads the pointer through its input object, which an
/// application can replace, and consumes nothing: gameplay sees the same press.
class InputModule : public Component {
public:
    float dragThreshold = 10; ///< Pixels the pointer moves before a press becomes a drag.

    /// The override when one is installed, else the module's own live input.
    PointerInput& GetInput();
    PointerInput* InputOverride() const { return inputOverride.Get(); }
    /// Installs another input object, or removes the override with nullptr.
    void SetInputOverride(PointerInput* input) { inputOverride = input; }

    /// Delivers this frame's pointer events; the event system calls it.
    void Process();

    const PointerEvent& Pointer() const { return pointer; }

    void OnDisable() override;

private:
    REFLECT_FRIEND(InputModule);

    void MoveOver(SceneObject* current);
    void Press(SceneObject* current);
    void Release(SceneObject* current);
    void ProcessDrag();

    Ref<PointerInput> inputOverride;
    Ref<PointerInput> ownInput;
    PointerEvent pointer;
    std::vector<Ref<SceneObject>> hovered; ///< The element under the pointer and its ancestors, deepest first.
    // MoveOver's lists, kept for their room: it runs every frame.
    std::vector<Ref<SceneObject>> under;
    std::vector<Ref<SceneObject>> left;
    bool hasPosition = false;
};

} // namespace engine
