#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace octolane {

/// The JSON text of the application's data records: one compact object of the record's reflected fields, in field
/// order, with 64-bit integers written and read exactly. Keys missing from a text keep the record's values; keys of
/// other names are passed over.
namespace DataJson {

std::string Write(const engine::TypeInfo& type, const void* record);
/// False, with the record partly filled, when the text is not one JSON object.
bool Read(std::string_view text, const engine::TypeInfo& type, void* record);

template <class T>
std::string Write(const T& record) {
    return Write(engine::TypeOf<T>(), &record);
}

template <class T>
bool Read(std::string_view text, T& record) {
    return Read(text, engine::TypeOf<T>(), &record);
}

} // namespace DataJson
} // namespace octolane
