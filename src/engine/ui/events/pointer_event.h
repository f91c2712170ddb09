#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Graphic;

/// What a ray from a screen point hit: the element, where, and how high up it is drawn.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Vector3 worldPosition;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0; ///< Draw order within the canvas: higher is drawn later, over lower.

    bool IsValid() const { return static_cast<bool>(object); }
};

/// The state of one pointer as the UI sees it, handed to every pointer handler. Positions are screen pixels, origin
/// bottom left.
struct PointerEvent {
    int button = 0;
    Vector2 position;
    Vector2 delta;         ///< Since the last frame.
    Vector2 pressPosition; ///< Where the press began.
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<SceneObject> pointerEnter; ///< The element under the pointer.
    Ref<SceneObject> pointerPress; ///< The element that took the press, which also gets its release.
    Ref<SceneObject> pointerDrag;  ///< The element being dragged.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

// The pointer events an element can handle. An event goes to the topmost element hit, or to the nearest of its
// ancestors that handles it, and there to every enabled handler of that kind.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

} // namespace engine
