#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/hud/on_off_button.h"
#include "flow/overlays/overlay.h"
#include "flow/startup/consent.h"

namespace octolane {

/// Asks for privacy consent once per installation: the OK button counts only once the accept switch is on.
class GDPROverlay : public Overlay, public IConsentOverlay {
public:
    /// Ends at once when consent is stored already; otherwise shows the overlay and ends when OK is pressed.
    engine::Routine WaitForConsent() override;

    void OnAcceptClick(bool value);
    void OnOkClick(bool value);

    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<OnOffButton> acceptButton;
    engine::Ref<OnOffButton> okButton;

private:
    REFLECT_FRIEND(GDPROverlay);

    bool isOkClicked = false;
};

} // namespace octolane
