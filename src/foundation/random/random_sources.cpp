/*
 * Serves floats, integers and booleans from three separate generators, so draws of one kind do not
 * shift the others. A generator is created on its first use with a seed taken from the engine's
 * source, which makes the order of first uses part of what a run repeats. Overloads that take a
 * generator leave the shared one untouched.
 */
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

float Range(RandomGenerator& generator, float min, float max) {
    float span = max - min;
    return static_cast<float>(min + generator.NextDouble() * span);
}

float Range(float min, float max) { return Range(random(), min, max); }

float Range(float min, float max, RandomGenerator* generator) {
    return Range(generator ? *generator : random(), min, max);
}

float Range(RandomGenerator& generator, float min, float max, float step) {
    // Rounds the offset, not the result, so the grid starts at min: with min 1 and step 0.5, a
    // draw of 2.3 becomes 1.3, then 1.5, then 2.5.
    return FloatExtensions::RoundTo(Range(generator, min, max) - min, step) + min;
}

float Range(float min, float max, float step) { return Range(random(), min, max, step); }

// Seeding before the first draw also spares the engine's source the draw that Get would make.
void SetRandomSeed(int32_t seed) { floats->generator.emplace(seed); }

RandomGenerator& random() { return floats->Get(); }

engine::Vector2 onUnitCircle() {
    // Since the angle comes from the engine's source, SetRandomSeed does not affect it.
    float angle = engine::Random::Range(0.0f, TwoPi);
    return {std::sin(angle), std::cos(angle)};
}

} // namespace RandomFloat

namespace RandomInt {

int Range(RandomGenerator& generator, int min, int max) {
    // Widened, so that the largest integer can be the upper bound.
    return static_cast<int>(generator.Next(min, static_cast<int64_t>(max) + 1));
}

int Range(int min, int max) { return Range(random(), min, max); }

int Range(int min, int max, RandomGenerator* generator) { return Range(generator ? *generator : random(), min, max); }

RandomGenerator& random() { return integers->Get(); }

} // namespace RandomInt

namespace RandomBool {

bool Next() { return (rnd().Next() & 1) == 0; }

// The double stays below 1, so 1 always gives true and 0 never does.
bool Next(double probaToGetTrue) { return rnd().NextDouble() < probaToGetTrue; }

RandomGenerator& rnd() { return booleans->Get(); }

} // namespace RandomBool
} // namespace octolane
