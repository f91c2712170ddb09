#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "foundation/random/random_generator.h"

namespace octolane {

// The three shared random sources of gameplay. Each holds one generator of its own for the run, seeded when the
// source is first used; a caller that needs a sequence of its own passes its generator instead.

/// Shared source of floats; `SetRandomSeed` makes its draws repeatable.
namespace RandomFloat {

/// min + u × (max − min) with u in [0, 1) of the shared generator; min above max draws the other way round.
float Range(float min, float max);
float Range(RandomGenerator& random, float min, float max);
/// A null generator means the shared one.
float Range(float min, float max, RandomGenerator* random);
/// min plus a multiple of step: the plain draw above min, rounded to the step (halves to even).
float Range(float min, float max, float step);
float Range(RandomGenerator& random, float min, float max, float step);
/// Replaces the shared float generator; the integer and boolean sources keep theirs.
void SetRandomSeed(int32_t seed);
/// The shared float generator.
RandomGenerator& random();
/// (sin a, cos a) for an angle a drawn by the engine's own random source.
engine::Vector2 onUnitCircle();

} // namespace RandomFloat

/// Shared source of integers.
namespace RandomInt {

/// min..max, both included.
int Range(int min, int max);
int Range(RandomGenerator& random, int min, int max);
/// A null generator means the shared one.
int Range(int min, int max, RandomGenerator* random);
/// The shared integer generator.
RandomGenerator& random();

} // namespace RandomInt

/// Shared source of coin tosses.
namespace RandomBool {

/// True when the next number of the shared generator is even.
bool Next();
/// True when the next double of the shared generator is below the probability.
bool Next(double probaToGetTrue);
/// The shared boolean generator.
RandomGenerator& rnd();

} // namespace RandomBool
} // namespace octolane
