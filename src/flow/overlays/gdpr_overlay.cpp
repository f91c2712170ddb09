/*
 * Holds the start-up routine until consent is given. The accept switch enables the OK button, and
 * disables it again when switched off. The OK callback only raises a flag, which WaitForConsent
 * polls once a frame.
 */
#include "flow/overlays/gdpr_overlay.h"

namespace octolane {

void GDPROverlay::OnWake() {
    Overlay::OnWake();
    acceptButton->onValueChanged.Add(this, &GDPROverlay::OnAcceptClick);
    okButton->onValueChanged.Add(this, &GDPROverlay::OnOkClick);
    acceptButton->SetIsOn(false);
    okButton->isInteracteble = false;
    okButton->SetIsOn(false);
}

void GDPROverlay::OnDestroy() {
    // Either button may be gone before this object, hence the checks.
    if (acceptButton) acceptButton->onValueChanged.Remove(this, &GDPROverlay::OnAcceptClick);
    if (okButton) okButton->onValueChanged.Remove(this, &GDPROverlay::OnOkClick);
}

void GDPROverlay::OnAcceptClick(bool value) {
    okButton->isInteracteble = value;
    okButton->SetIsOn(value);
}

void GDPROverlay::OnOkClick(bool) { isOkClicked = true; }

// The overlay is left up: it goes with the start-up scene.
engine::Routine GDPROverlay::WaitForConsent() {
    if (Consent::IsGiven()) co_return;
    engine::Ref<GDPROverlay> self(*this);
    Show(false);
    while (!self->isOkClicked)
        co_await engine::NextFrame();
    // Stored only after the flag is seen, so a start broken off earlier asks again.
    Consent::Store();
}

REFLECT(GDPROverlay, Overlay) { FIELDS(acceptButton, okButton, isOkClicked); }

} // namespace octolane
