#pragma once

#include "engine/scene/component.h"

namespace octolane {

/// Shows its first child, the message, on the first level only.
class OnboardingMessage : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace octolane
