#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

enum class ColorSwitchColor : int32_t { Yellow = 0, Green = 1, Red = 2 };

/// A zone of one colour on the road, kept for levels laid out with colour switches.
class VNK_ColorSwitchZone : public engine::Component {
public:
    ColorSwitchColor color = ColorSwitchColor::Yellow;
};

/// The trigger volume of a colour-switch zone.
class VNK_ColorSwitchZoneTrigger : public engine::Component {
public:
    engine::Ref<VNK_ColorSwitchZone> colorSwitchZone;
};

} // namespace octolane
