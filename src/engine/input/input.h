#pragma once

#include <span>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as this frame sees it.
struct Touch {
    int fingerId = 0;      ///< Small numbers, reused once a finger has lifted.
    Vector2 position;      ///< Pixels, origin bottom left.
    Vector2 deltaPosition; ///< Pixels since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The state of keys, pointer buttons, touches, axes and buttons as this frame sees it. Went-down and went-up last
/// one frame. Pixels have their origin at the bottom left; the first touch is pointer button 0.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pixels, origin bottom left; z is 0.
    static Vector3 MousePosition();

    static int TouchCount();
    static Touch GetTouch(int index);

    /// Named axes: "Horizontal", "Vertical" (keys, smoothed toward -1..1), "Mouse X", "Mouse Y" (pointer motion),
    /// "Mouse ScrollWheel" (this frame's scrolling).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    /// Named buttons: "Fire1", "Fire2", "Jump", "Submit", "Cancel".
    static bool GetButton(std::string_view name);
};

/// Where the host (or a test) feeds input in, as it arrives. Events queue up and take effect at the start of the
/// next frame; a press and a release that arrive together are spread over two frames, so that no tap is lost.
class InputFeed {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void PointerMoved(Vector2 pixels);
    static void PointerDown(int button);
    static void PointerUp(int button);
    static void Scrolled(Vector2 delta);
    static void TouchBegan(int finger, Vector2 pixels);
    static void TouchMoved(int finger, Vector2 pixels);
    static void TouchEnded(int finger, Vector2 pixels);
    /// Releases everything that is held.
    static void FocusLost();

    /// Applies what arrived since the last frame; the loop calls it at the start of each frame.
    static void BeginFrame();
};

} // namespace engine
