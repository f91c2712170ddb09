#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

/// The object through which the UI's input module reads the pointer: by default the engine's live input. A replay
/// or a test derives from it and is installed as the module's override, so the UI sees its pointer instead.
class PointerInput : public Component {
public:
    /// Pixels, origin bottom left.
    virtual Vector2 MousePosition() const;
    virtual bool GetMouseButton(int button) const { return Input::GetMouseButton(button); }
    virtual bool GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
    virtual bool GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
    virtual int TouchCount() const { return Input::TouchCount(); }
    virtual Touch GetTouch(int index) const { return Input::GetTouch(index); }
};

} // namespace engine
