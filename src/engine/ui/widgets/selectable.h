#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class Graphic;

/// The tints of a selectable's states, multiplied into its target graphic.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The base of controls the pointer works: it follows the pointer into the states normal, highlighted (under the
/// pointer), pressed and disabled, and tints its target graphic (the graphic on its object when none is set).
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable itself, and in groups that allow interaction.
    bool IsInteractable() const;
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    SelectionState CurrentState() const;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    void OnWake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;

protected:
    void ApplyState();

private:
    REFLECT_FRIEND(Selectable);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool pointerInside = false;
    bool pointerDown = false;
};

} // namespace engine
