/*
 * Records consent as one stored key and tests for that key; the base overlay's routine ends at
 * once, without waiting.
 */
#include "flow/startup/consent.h"

#include "engine/platform/preference_store.h"

namespace octolane {
namespace {
constexpr int ConsentedValue = 1;
} // namespace

bool Consent::IsGiven() { return engine::PreferenceStore::HasKey(PreferenceKey); }

void Consent::Store() { engine::PreferenceStore::SetInt(PreferenceKey, ConsentedValue); }

engine::Routine IConsentOverlay::WaitForConsent() { co_return; }

} // namespace octolane
