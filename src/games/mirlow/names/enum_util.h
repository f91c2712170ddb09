#pragma once

#include <cctype>
#include <string>

#include "engine/core/reflection.h"
#include "foundation/random/random_sources.h"

namespace octolane {

/// Enumeration operations of the taxi game: random members and names fit for a sentence.
namespace EnumUtil {

/// A member of T, picked at a random index of its members in ascending order.
template <class T>
    requires std::is_enum_v<T>
T GetRandomValue() {
    auto values = engine::TypeOf<T>().EnumValues();
    int index = RandomInt::Range(0, static_cast<int>(values.size()) - 1);
    return static_cast<T>(values[static_cast<size_t>(index)].value);
}

/// The member's name with a blank before each upper-case letter but the first: "ExpositionHall" is "Exposition Hall".
std::string ToHumanName(std::string_view name);

template <class T>
    requires std::is_enum_v<T>
std::string ToHumanName(T value) {
    const auto* found = engine::TypeOf<T>().FindEnumValue(static_cast<int64_t>(value));
    return found ? ToHumanName(found->name) : std::to_string(static_cast<int64_t>(value));
}

} // namespace EnumUtil
} // namespace octolane
