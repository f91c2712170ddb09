#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace octolane {

enum class ImpactFeedback : int32_t { Light = 0, Medium = 1, Heavy = 2 };
enum class NotificationFeedback : int32_t { Success = 0, Warning = 1, Error = 2 };

/// Haptic feedback and its switch. No haptics back end is attached on this platform, so the feedback calls do
/// nothing, harmlessly.
class HapticManager : public engine::Component {
public:
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

    static void Impact(ImpactFeedback feedback);
    static void Notification(NotificationFeedback feedback);
    static void Selection();
};

} // namespace octolane
