/*
 * Turns a stream of host events into a stable picture of input for each frame. InputFeed only
 * queues; its BeginFrame clears the one-frame state, then passes deferred and new events in order
 * to Apply, which updates keys, pointer and touches or refuses an event that must wait. Input
 * reads the result, so its key and touch answers do not change between two calls of BeginFrame.
 * Pointer buttons are stored as key codes, and the smoothed axes move on when they are first read
 * in a frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "engine/core/run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int PointerButtons = 3;
constexpr float AxisSpeed = 3; ///< Units a second at which a key axis moves toward its target.

enum class EventKind {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerUp,
    PointerMoved,
    Scrolled,
    TouchBegan,
    TouchMoved,
    TouchEnded
};

struct InputEvent {
    EventKind kind;
    int code = 0;
    Vector2 position;
};

struct TouchState {
    Touch touch;
    bool ended = false;
};

struct InputState {
    std::bitset<KeyCodeCount> held;
    std::bitset<KeyCodeCount> down; ///< Went down this frame.
    std::bitset<KeyCodeCount> up;   ///< Went up this frame.
    Vector2 pointer;                ///< Pixels, origin bottom left.
    Vector2 lastPointer;            ///< The pointer at the start of the last frame.
    Vector2 scroll;                 ///< Scrolled this frame.
    std::vector<TouchState> touches;
    std::vector<InputEvent> queue;    ///< Arrived since the last frame.
    std::vector<InputEvent> deferred; ///< Held back to the next frame, so that no press or release is lost.
    std::vector<InputEvent> applying; ///< A frame's events as they are applied, kept for its room.
    float horizontal = 0;             ///< The smoothed "Horizontal" axis, -1..1.
    float vertical = 0;               ///< The smoothed "Vertical" axis, -1..1.
    uint64_t axisFrame = 0;           ///< The frame whose time the axes have moved on by.
};

RunLocal<InputState> state;

// Clamping keeps the index inside the bitsets, whose operator[] does no range check; an
// out-of-range code shares the first or last bit.
int Index(KeyCode key) { return std::clamp(static_cast<int>(key), 0, KeyCodeCount - 1); }
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

bool Valid(int button) { return button >= 0 && button < PointerButtons; }

// Ended touches are skipped because they stay listed until the next frame, while their finger
// number may already be in use again. The pointer goes into the vector, so use it before a touch
// is added.
TouchState* FindTouch(int finger) {
    for (TouchState& t : state->touches)
        if (t.touch.fingerId == finger && !t.ended) return &t;
    return nullptr;
}

// Applies one event; false when it must wait for the next frame because its key already changed in this one.
bool Apply(const InputEvent& event) {
    InputState& s = *state;
    switch (event.kind) {
    case EventKind::KeyDown:
        if (s.up[event.code]) return false;
        // Only a change from released to held counts as going down, so repeated KeyDown events for
        // a held key do not look like new presses.
        if (!s.held[event.code]) s.down[event.code] = true;
        s.held[event.code] = true;
        return true;
    case EventKind::KeyUp:
        // A tap queued as press and release sets down now and has its release refused; the next
        // BeginFrame clears down, and the release then goes through.
        if (s.down[event.code]) return false;
        if (s.held[event.code]) s.up[event.code] = true;
        s.held[event.code] = false;
        return true;
    // Buttons go through the key cases, so the rule of one change per frame holds for them as
    // well.
    case EventKind::PointerDown: return Apply({EventKind::KeyDown, Index(MouseKey(event.code))});
    case EventKind::PointerUp: return Apply({EventKind::KeyUp, Index(MouseKey(event.code))});
    case EventKind::PointerMoved: s.pointer = event.position; return true;
    case EventKind::Scrolled: s.scroll += event.position; return true;
    case EventKind::TouchBegan: {
        s.touches.push_back({{event.code, event.position, {}, TouchPhase::Began}});
        if (s.touches.size() == 1) {
            s.pointer = event.position;
            return Apply({EventKind::PointerDown, 0});
        }
        return true;
    }
    case EventKind::TouchMoved: {
        TouchState* t = FindTouch(event.code);
        if (!t) return true;
        if (t->touch.phase == TouchPhase::Began && t->touch.position == event.position) return true;
        // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
        t->touch.deltaPosition += event.position - t->touch.position;
        t->touch.position = event.position;
        // A touch that moves in its first frame stays Began, so that readers still see it start.
        if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
        // Only the front touch steers the pointer. When it is erased, the next one in the list
        // takes its place.
        if (&s.touches.front() == t) s.pointer = event.position;
        return true;
    }
    case EventKind::TouchEnded: {
        TouchState* t = FindTouch(event.code);
        if (!t) return true;
        if (t->touch.phase == TouchPhase::Began) return false; // a tap keeps its began frame
        t->touch.position = event.position;
        t->touch.phase = TouchPhase::Ended;
        // The touch stays in the list for the rest of the frame so that its Ended phase can be
        // read; BeginFrame erases it.
        t->ended = true;
        if (&s.touches.front() == t) return Apply({EventKind::PointerUp, 0});
        return true;
    }
    }
    return true;
}

// Opposite keys cancel to 0, and two keys for the same direction count once.
float KeyAxis(KeyCode negative, KeyCode negative2, KeyCode positive, KeyCode positive2) {
    float value = 0;
    if (Input::GetKey(negative) || Input::GetKey(negative2)) value -= 1;
    if (Input::GetKey(positive) || Input::GetKey(positive2)) value += 1;
    return value;
}

float HorizontalKeys() { return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow); }
float VerticalKeys() { return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow); }

void UpdateAxes() {
    InputState& s = *state;
    // The first GetAxis call of a frame does the work and later ones return the same value. Frames
    // in which no axis was read are not caught up.
    if (s.axisFrame == Time::FrameCount()) return;
    s.axisFrame = Time::FrameCount();
    // Unscaled time keeps the axes moving at scale 0. At 60 frames a second the step is 3 / 60 =
    // 0.05, so an axis takes 20 frames from 0 to 1.
    float step = AxisSpeed * static_cast<float>(Time::UnscaledDelta());
    auto approach = [&](float& value, float target) {
        // The min and max stop the value at the target instead of letting it overshoot and swing
        // around it.
        value = value < target ? std::min(value + step, target) : std::max(value - step, target);
    };
    approach(s.horizontal, HorizontalKeys());
    approach(s.vertical, VerticalKeys());
}

struct ButtonKeys {
    std::string_view name;
    std::array<KeyCode, 2> keys;
};

// None fills the spare slot of a button with one key, and GetButton skips it.
constexpr std::array<ButtonKeys, 5> Buttons{{
    {"Fire1", {KeyCode::Mouse0, KeyCode::LeftControl}},
    {"Fire2", {KeyCode::Mouse1, KeyCode::LeftAlt}},
    {"Jump", {KeyCode::Space, KeyCode::None}},
    {"Submit", {KeyCode::Return, KeyCode::Space}},
    {"Cancel", {KeyCode::Escape, KeyCode::None}},
}};

} // namespace

bool Input::GetKey(KeyCode key) { return state->held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return state->down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state->up[Index(key)]; }
bool Input::AnyKey() { return state->held.any(); }

// Without the range check, MouseKey would add any number to Mouse0 and name an unrelated key.
bool Input::GetMouseButton(int button) { return Valid(button) && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return Valid(button) && GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return Valid(button) && GetKeyUp(MouseKey(button)); }
Vector3 Input::MousePosition() { return {state->pointer.x, state->pointer.y, 0}; }

int Input::TouchCount() { return static_cast<int>(state->touches.size()); }
// An index out of range throws std::out_of_range; a negative one does too, since the cast makes it
// huge.
Touch Input::GetTouch(int index) { return state->touches.at(static_cast<size_t>(index)).touch; }

float Input::GetAxis(std::string_view name) {
    UpdateAxes();
    InputState& s = *state;
    if (name == "Horizontal") return s.horizontal;
    if (name == "Vertical") return s.vertical;
    // The pointer and scroll axes are not smoothed, and an unknown name gives 0.
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    InputState& s = *state;
    if (name == "Horizontal") return HorizontalKeys();
    if (name == "Vertical") return VerticalKeys();
    if (name == "Mouse X") return s.pointer.x - s.lastPointer.x;
    if (name == "Mouse Y") return s.pointer.y - s.lastPointer.y;
    if (name == "Mouse ScrollWheel") return s.scroll.y;
    return 0;
}

bool Input::GetButton(std::string_view name) {
    for (const ButtonKeys& button : Buttons)
        if (button.name == name)
            for (KeyCode key : button.keys)
                if (key != KeyCode::None && GetKey(key)) return true;
    return false;
}

void InputFeed::KeyDown(KeyCode key) { state->queue.push_back({EventKind::KeyDown, Index(key)}); }
void InputFeed::KeyUp(KeyCode key) { state->queue.push_back({EventKind::KeyUp, Index(key)}); }
void InputFeed::PointerMoved(Vector2 pixels) { state->queue.push_back({EventKind::PointerMoved, 0, pixels}); }
void InputFeed::PointerDown(int button) {
    if (Valid(button)) state->queue.push_back({EventKind::PointerDown, button});
}
void InputFeed::PointerUp(int button) {
    if (Valid(button)) state->queue.push_back({EventKind::PointerUp, button});
}
void InputFeed::Scrolled(Vector2 delta) { state->queue.push_back({EventKind::Scrolled, 0, delta}); }
void InputFeed::TouchBegan(int finger, Vector2 pixels) {
    state->queue.push_back({EventKind::TouchBegan, finger, pixels});
}
void InputFeed::TouchMoved(int finger, Vector2 pixels) {
    state->queue.push_back({EventKind::TouchMoved, finger, pixels});
}
void InputFeed::TouchEnded(int finger, Vector2 pixels) {
    state->queue.push_back({EventKind::TouchEnded, finger, pixels});
}

// Drops pending events, so a press not yet applied never shows, and queues releases for what is
// held. They take effect at the next BeginFrame, where readers see normal up and Ended states.
void InputFeed::FocusLost() {
    InputState& s = *state;
    s.queue.clear();
    s.deferred.clear();
    for (int code = 0; code < KeyCodeCount; ++code)
        if (s.held[code]) s.queue.push_back({EventKind::KeyUp, code});
    for (const TouchState& t : s.touches)
        if (!t.ended) s.queue.push_back({EventKind::TouchEnded, t.touch.fingerId, t.touch.position});
}

void InputFeed::BeginFrame() {
    InputState& s = *state;
    // The marks must be cleared before events are applied, or a deferred release would meet the
    // old down bit and be refused again.
    s.down.reset();
    s.up.reset();
    s.scroll = {};
    // Taken before this frame's moves are applied, so "Mouse X" and "Mouse Y" measure exactly
    // those moves.
    s.lastPointer = s.pointer;
    std::erase_if(s.touches, [](const TouchState& t) { return t.ended; });
    for (TouchState& t : s.touches) {
        t.touch.deltaPosition = {};
        if (t.touch.phase == TouchPhase::Began || t.touch.phase == TouchPhase::Moved)
            t.touch.phase = TouchPhase::Stationary;
    }
    std::vector<InputEvent>& events = s.applying;
    // Deferred events are older and so go first. Working on a copy lets the loop below refill
    // deferred while it iterates.
    events.assign(s.deferred.begin(), s.deferred.end());
    events.insert(events.end(), s.queue.begin(), s.queue.end());
    s.deferred.clear();
    s.queue.clear();
    // Once one event must wait, those after it wait too, so that order is kept.
    bool waiting = false;
    for (const InputEvent& event : events) {
        // Press, release, press of one key takes three frames, one change in each. Once waiting is
        // set, Apply is no longer called, so later events leave no trace yet.
        if (!waiting && Apply(event)) continue;
        waiting = true;
        s.deferred.push_back(event);
    }
}

} // namespace engine
