#pragma once

#include "app/singletons/scene_singleton.h"

namespace octolane {

/// The manager of the device's screen insets; no device of this platform has a notch.
class IPhoneXManager : public SceneSingleton<IPhoneXManager> {
public:
    bool IsIPhoneX() const { return false; }
};

} // namespace octolane
