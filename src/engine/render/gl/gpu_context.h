#pragma once

#include <cstdint>

namespace engine {

/// Whether a GL context is current, and which one: the window sets it, everything that makes GPU objects reads it.
class GpuContext {
public:
    static bool Current() { return current; }
    static uint32_t Id() { return id; }
    static bool IsSoftware() { return software; }
    static void Began(bool isSoftware) {
        current = true;
        software = isSoftware;
        ++id;
    }
    static void Ended() { current = false; }

private:
    static inline bool current = false;
    static inline bool software = false;
    static inline uint32_t id = 0;
};

} // namespace engine
