#include "foundation/random/random_sources.h"

#include <optional>

#include "engine/core/run.h"
#include "engine/math/random.h"
#include "foundation/maths/float_extensions.h"

namespace octolane {
namespace {

constexpr float TwoPi = 6.2831855f;

// Seeded from the engine's own source at first use, so that one engine seed gives one run.
struct SharedGenerator {
    std::optional<RandomGenerator> generator;

    RandomGenerator& Get() {
        if (!generator) generator.emplace(engine::Random::Range(0, INT32_MAX));
        return *generator;
    }
};

engine::RunLocal<SharedGenerator> floats;
engine::RunLocal<SharedGenerator> integers;
engine::RunLocal<SharedGenerator> booleans;

} // namespace

namespace RandomFloat {

float Range(RandomGenerator& random, float min, float max) {
    float span = max - min;
    return static_cast<float>(min + random.NextDouble() * span);
}

float Range(float min, float max) { return Range(Generator(), min, max); }

float Range(float min, float max, RandomGenerator* random) { return Range(random ? *random : Generator(), min, max); }

float Range(RandomGenerator& random, float min, float max, float step) {
    return FloatExtensions::RoundTo(Range(random, min, max) - min, step) + min;
}

float Range(float min, float max, float step) { return Range(Generator(), min, max, step); }

void SetRandomSeed(int32_t seed) { floats->generator.emplace(seed); }

RandomGenerator& Generator() { return floats->Get(); }

engine::Vector2 onUnitCircle() {
    float angle = engine::Random::Range(0.0f, TwoPi);
    return {std::sin(angle), std::cos(angle)};
}

} // namespace RandomFloat

namespace RandomInt {

int Range(RandomGenerator& random, int min, int max) {
    // Widened, so that the largest integer can be the upper bound.
    return static_cast<int>(random.Next(min, static_cast<int64_t>(max) + 1));
}

int Range(int min, int max) { return Range(Generator(), min, max); }

int Range(int min, int max, RandomGenerator* random) { return Range(random ? *random : Generator(), min, max); }

RandomGenerator& Generator() { return integers->Get(); }

} // namespace RandomInt

namespace RandomBool {

bool Next() { return (Generator().Next() & 1) == 0; }

bool Next(double probaToGetTrue) { return Generator().NextDouble() < probaToGetTrue; }

RandomGenerator& Generator() { return booleans->Get(); }

} // namespace RandomBool
} // namespace octolane
