#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"

namespace octolane {

/// A float-only way to post a watched value that also tells listeners, whether or not a console shows it.
namespace DebugWidget {

inline constexpr std::string_view Group = "DebugWidget";

/// Raised with the value's name and value at every post.
engine::Event<std::string_view, float>& ValueLogged();

/// Posts the value in the group "DebugWidget", then raises ValueLogged.
void LogVar(std::string_view name, float value);

} // namespace DebugWidget

/// Moves its object along one local axis by a value posted through DebugWidget.
class DebugWidgetPositionFromValue : public engine::Component {
public:
    enum class Position { Horizontal = 0, Vertical = 1 };

    Position position = Position::Horizontal; ///< The local axis moved: x or y.
    std::string valueName;                    ///< The only posted name that moves the object.
    RangeInterpolation valueToPosition;       ///< From the posted value to the local coordinate.

    void OnWake() override;
    void OnDestroy() override;

private:
    void OnValueLogged(std::string_view name, float value);
};

} // namespace octolane
