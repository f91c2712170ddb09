#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// The engine's own random source (xorshift128+ seeded through splitmix64). Its state belongs to the run: each new
/// run starts again from the default seed, and InitState makes a sequence repeatable. Gameplay that needs a stream
/// of its own should create a generator rather than share this one.
class Random {
public:
    Random() = delete;

    static constexpr uint32_t DefaultSeed = 0x5eed;

    static void InitState(uint32_t seed);
    /// 0..1, both ends included.
    static float Value();
    /// min..max, both ends included.
    static float Range(float min, float max);
    /// min..max - 1; min when max <= min.
    static int Range(int min, int max);
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
};

} // namespace engine
