#pragma once

#include <cstdint>

namespace engine {

/// Wall-clock time, for stamps and display; frames are timed elsewhere.
namespace ClockTime {

/// Milliseconds since 1970-01-01T00:00:00Z.
int64_t UtcNowMilliseconds();

} // namespace ClockTime
} // namespace engine
