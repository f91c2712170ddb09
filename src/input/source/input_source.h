#pragma once

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {
class PointerInput;
}

namespace octolane {

/// A source of keys, pointer buttons and pointer position: the live device, or a recorded stream played in its place.
/// Button 0 is the primary pointer; on a touch device it and the position follow the first touch.
class IInput {
public:
    virtual ~IInput() = default;

    virtual bool GetKey(engine::KeyCode key) const = 0;
    virtual bool GetKeyDown(engine::KeyCode key) const = 0;
    virtual bool GetKeyUp(engine::KeyCode key) const = 0;
    virtual bool GetMouseButton(int button) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
    /// Pixels, origin bottom left.
    virtual engine::Vector2 mousePosition() const = 0;
    /// The object through which the UI's input module reads this same source.
    virtual engine::PointerInput* GetAsBaseInput() = 0;
};

} // namespace octolane
