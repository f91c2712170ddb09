#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/reflection.h"

namespace engine {

/// Whether a whole number fits an integer field of the kind without wrapping. UInt64 values above the signed range
/// are read apart, so a negative number never fits it.
inline bool IntegerFits(PrimitiveKind kind, int64_t number) {
    auto fits = [number]<class N>(N) {
        return number >= static_cast<int64_t>(std::numeric_limits<N>::min()) &&
               (number < 0 || static_cast<uint64_t>(number) <= static_cast<uint64_t>(std::numeric_limits<N>::max()));
    };
    switch (kind) {
    case PrimitiveKind::Int8: return fits(int8_t{});
    case PrimitiveKind::UInt8: return fits(uint8_t{});
    case PrimitiveKind::Int16: return fits(int16_t{});
    case PrimitiveKind::UInt16: return fits(uint16_t{});
    case PrimitiveKind::Int32: return fits(int32_t{});
    case PrimitiveKind::UInt32: return fits(uint32_t{});
    case PrimitiveKind::UInt64: return number >= 0;
    default: return true;
    }
}

} // namespace engine
