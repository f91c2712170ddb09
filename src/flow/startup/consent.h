#pragma once

#include "engine/core/routine.h"

namespace octolane {

/// The player's privacy consent, asked once per installation and kept in the preference store without the game's
/// prefix.
namespace Consent {

inline constexpr const char* PreferenceKey = "GDPR.IsConsented";

/// Only the key's presence counts, whatever it holds.
bool IsGiven();
void Store();

} // namespace Consent

/// What asks the player for consent at start-up: its routine ends once consent is given.
class IConsentOverlay {
public:
    virtual ~IConsentOverlay() = default;
    // Not pure: reflection copies the target type of a Ref field by value, which an abstract class cannot be.
    virtual engine::Routine WaitForConsent();
};

} // namespace octolane
