#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace engine {

/// Reflected values as JSON text, for the files that the system saves: compact, fields in declaration order, 64-bit
/// integers exact, numbers in their shortest form that reads back the same, enumerations as numbers, and the same
/// text in every locale. References and engine objects inside a value are left out.
namespace Json {

std::string WriteValue(const TypeInfo& type, const void* value);

template <class T>
std::string Write(const T& value) {
    return WriteValue(TypeOf<T>(), &value);
}

/// Fills what the text holds into the value: a missing key keeps the field as it was, and an unknown key is ignored.
/// False when the text is not JSON or a value does not fit its field; `problem` then says what and where, and what
/// could be read is kept.
bool ReadValue(std::string_view text, const TypeInfo& type, void* value, std::string* problem = nullptr);

template <class T>
bool Read(std::string_view text, T& value, std::string* problem = nullptr) {
    return ReadValue(text, TypeOf<T>(), &value, problem);
}

} // namespace Json
} // namespace engine
