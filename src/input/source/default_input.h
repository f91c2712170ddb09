#pragma once

#include "engine/core/ref.h"
#include "engine/ui/events/pointer_input.h"
#include "input/source/input_source.h"

namespace octolane {

/// The live device as an input source: keys from the engine's keyboard state, buttons and position through a base
/// input object of the UI.
class DefaultInput final : public IInput {
public:
    explicit DefaultInput(engine::PointerInput* baseInput) : baseInput(baseInput) {}

    bool GetKey(engine::KeyCode key) const override;
    bool GetKeyDown(engine::KeyCode key) const override;
    bool GetKeyUp(engine::KeyCode key) const override;
    /// Without a base input object nothing is pressed and the pointer sits at the origin.
    bool GetMouseButton(int button) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    engine::Vector2 mousePosition() const override;
    engine::PointerInput* GetAsBaseInput() override { return baseInput.Get(); }

private:
    engine::Ref<engine::PointerInput> baseInput;
};

} // namespace octolane
