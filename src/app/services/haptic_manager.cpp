/*
 * Stores one on/off flag, on by default, and accepts feedback calls whose bodies are empty, so the
 * flag does not affect them.
 */
#include "app/services/haptic_manager.h"

#include "engine/core/reflection.h"
#include "engine/core/run.h"

namespace octolane {
namespace {

struct Switch {
    bool isEnabled = true;
};
// Kept outside the component, so the static accessors need no HapticManager instance.
engine::RunLocal<Switch> haptics;

} // namespace

bool HapticManager::IsEnabled() { return haptics->isEnabled; }
void HapticManager::SetIsEnabled(bool value) { haptics->isEnabled = value; }

void HapticManager::Impact(ImpactFeedback) {}
void HapticManager::Notification(NotificationFeedback) {}
void HapticManager::Selection() {}

REFLECT_ENUM(ImpactFeedback, Light, Medium, Heavy);
REFLECT_ENUM(NotificationFeedback, Success, Warning, Error);
REFLECT(HapticManager, engine::Component) {}

} // namespace octolane
