#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/engine_object.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace octolane {

/// The colour that callers pass when they have none to give: it stands for the window's own foreground colour.
inline constexpr engine::Color NoColor{0, 0, 0, 0};

/// How a watched value reads on the debug console: floats with at most three decimals, vectors as "x , y , z",
/// engine objects by name ("none" once they are gone), enumerations by their reflected name.
namespace DebugText {

std::string Of(std::string_view text);
inline std::string Of(const std::string& text) { return text; }
/// A null text reads "(null)".
std::string Of(const char* text);
/// "True" or "False".
std::string Of(bool value);
std::string Of(float value);
std::string Of(double value);
std::string Of(engine::Vector2 value);
std::string Of(engine::Vector3 value);
/// The object's name; "none" for null and for an object that is being destroyed.
std::string Of(const engine::EngineObject* object);
inline std::string Of(const engine::EngineObject& object) { return Of(&object); }

template <class T>
std::string Of(const engine::Ref<T>& reference) {
    return Of(dynamic_cast<const engine::EngineObject*>(reference.Get()));
}

template <class T>
    requires std::is_integral_v<T>
std::string Of(T value) {
    return fmt::format("{}", value);
}

template <class T>
    requires std::is_enum_v<T>
std::string Of(T value) {
    const engine::TypeInfo& type = engine::TypeOf<T>();
    if (const engine::EnumValue* named = type.FindEnumValue(static_cast<int64_t>(value))) return named->name;
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
}

/// Any other object reads as its own ToString.
template <class T>
    requires requires(const T& value) {
        { value.ToString() } -> std::convertible_to<std::string>;
    }
std::string Of(const T& value) {
    return value.ToString();
}

} // namespace DebugText
} // namespace octolane
