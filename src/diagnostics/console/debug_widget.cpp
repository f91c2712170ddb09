/*
 * Posts a float to the debug console and raises an event with the same name and value, which can
 * move scene objects. Each position component subscribes when it wakes, picks out its own name
 * among the posts, and unsubscribes when it is destroyed.
 */
#include "diagnostics/console/debug_widget.h"

#include "diagnostics/console/debug_console.h"
#include "engine/core/run.h"
#include "engine/scene/transform.h"

namespace octolane {

namespace {
engine::RunLocal<engine::Event<std::string_view, float>> valueLogged;
}

engine::Event<std::string_view, float>& DebugWidget::ValueLogged() { return *valueLogged; }

void DebugWidget::LogVar(std::string_view name, float value) {
    DebugConsole::LogVar(Group, name, value);
    ValueLogged().Raise(name, value);
}

void DebugWidgetPositionFromValue::OnWake() {
    DebugWidget::ValueLogged().Add(this, &DebugWidgetPositionFromValue::OnValueLogged);
}

void DebugWidgetPositionFromValue::OnDestroy() {
    // Must name the same object and method as the Add in OnWake; the event belongs to the run and
    // would otherwise still hold a destroyed component.
    DebugWidget::ValueLogged().Remove(this, &DebugWidgetPositionFromValue::OnValueLogged);
}

void DebugWidgetPositionFromValue::OnValueLogged(std::string_view name, float value) {
    if (name != valueName) return;
    engine::Transform& transform = GetTransform();
    // The whole position is read and written back, so the coordinates that are not driven keep
    // their values.
    engine::Vector3 local = transform.LocalPosition();
    float coordinate = valueToPosition.Convert(value);
    if (position == Position::Horizontal)
        local.x = coordinate;
    else
        local.y = coordinate;
    transform.SetLocalPosition(local);
}

using DebugWidgetPosition = DebugWidgetPositionFromValue::Position;
REFLECT_ENUM(DebugWidgetPosition, Horizontal, Vertical);
REFLECT(DebugWidgetPositionFromValue, engine::Component) { FIELDS(position, valueName, valueToPosition); }

} // namespace octolane
