#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/canvas_group.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A full-screen panel over the game that fades in and out in real time and may pause the game while it shows.
class Overlay : public engine::Component {
public:
    Overlay();

    /// Nothing happens when the overlay already is in the state asked for.
    virtual void Show(bool isImmediate);
    virtual void Hide(bool isImmediate);

    bool IsDisplayed() const { return isDisplayed; }
    bool IsTotallyDisplayed() const { return isDisplayed && opacity == 1.0f; }
    float Opacity() const { return opacity; }

    void OnWake() override;

    engine::Ref<engine::CanvasGroup> overlay; ///< The panel; its alpha is the overlay's opacity.
    bool hideByDefault = true;
    FloatTween fadeIn;          ///< 0.75 s to 1, SineOut.
    FloatTween fadeOut;         ///< 0.125 s to 0, QuadOut.
    bool isPausingTime = false; ///< The game's time scale follows the opacity, so a shown overlay stops the game.

private:
    REFLECT_FRIEND(Overlay);

    void SetDisplayed(bool displayed, bool isImmediate);
    void StartFade(FloatTween& fade);
    void ApplyOpacity(float value);
    void SetPanelActive(bool active);

    float opacity = 0.0f; ///< The last opacity applied.
    bool isDisplayed = false;
};

} // namespace octolane
