#pragma once

#include "engine/core/reflection.h"
#include "foundation/random/random_sources.h"

namespace octolane::EnumUtils {

/// A member of the reflected enumeration T, each declared name equally likely. Throws std::out_of_range for an
/// enumeration without members.
template <class T>
    requires std::is_enum_v<T>
T GetRandomEnumValue() {
    auto values = engine::TypeOf<T>().EnumValues();
    if (values.empty()) throw std::out_of_range("the enumeration has no members");
    int index = RandomInt::Range(0, static_cast<int>(values.size()) - 1);
    return static_cast<T>(values[static_cast<size_t>(index)].value);
}

} // namespace octolane::EnumUtils
