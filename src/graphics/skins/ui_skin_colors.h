#pragma once

#include "engine/math/color.h"

namespace octolane {

/// The twelve UI colours that a skin provides.
enum class UISkinColorName {
    Primary,
    Secondary,
    Tertiary,
    Highlight,
    Hint,
    Notify,
    Light,
    Medium,
    Dark,
    Front,
    Middle,
    Back
};

/// A skin that gives UI colours by name.
class IUIColorProviderSkin {
public:
    virtual ~IUIColorProviderSkin() = default;
    virtual engine::Color UiColor() const = 0;
    virtual engine::Color GetUISkinColor(UISkinColorName name) const = 0;
};

} // namespace octolane
