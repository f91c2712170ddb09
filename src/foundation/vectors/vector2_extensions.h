#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "foundation/maths/angle_domain.h"

namespace octolane {

/// Operations on 2D vectors, y up.
namespace Vector2Extensions {

/// "x , y".
std::string ToStringEx(engine::Vector2 self);
/// "(x y)", each in the general form of at most 7 digits: the form that recorded input stores.
std::string ToParsableString(engine::Vector2 self);
/// Reads the form of ToParsableString: drops the first and last characters and splits at single blanks. Throws
/// std::invalid_argument on text that does not hold two numbers.
engine::Vector2 Parse(std::string_view parsableString);

engine::Vector2 Abs(engine::Vector2 self);
/// Counterclockwise.
engine::Vector2 Rotate(engine::Vector2 self, float angleInDegree);
engine::Vector2 Add(engine::Vector2 self, float x, float y);
/// Where the infinite lines through the two pairs of points cross; false, and result untouched, when parallel.
bool LineIntersectionPoint(engine::Vector2 axy, engine::Vector2 axy2, engine::Vector2 bxy, engine::Vector2 bxy2,
                           engine::Vector2& result);
/// The centred grid slot of item index among count items laid out in rows of maxCountPerLine; rows go down.
engine::Vector2 ComputeGridPosition(int index, int count, int maxCountPerLine, int horizontalSpacing,
                                    int verticalSpacing);
engine::Vector2 WithX(engine::Vector2 self, float x);
engine::Vector2 WithY(engine::Vector2 self, float y);
engine::Vector2 RoundTo(engine::Vector2 self, engine::Vector2 steps);
engine::Vector2 RoundTo(engine::Vector2 self, float xStep, float yStep);
/// Signed degrees, counterclockwise positive; From0To360 turns negative results positive.
float AngleFrom(engine::Vector2 self, engine::Vector2 other, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromUp(engine::Vector2 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromDown(engine::Vector2 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromLeft(engine::Vector2 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromRight(engine::Vector2 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float DistanceTo(engine::Vector2 self, engine::Vector2 to);
/// True when the points are closer than about 0.01.
bool AlmostEquals(engine::Vector2 a, engine::Vector2 b);

} // namespace Vector2Extensions

namespace Vector2Util {
/// Each component drawn from −range to range by the shared float source, x first.
engine::Vector2 GetRandomVector(engine::Vector2 range);
engine::Vector2 GetRandomVector(float xRange, float yRange);
} // namespace Vector2Util

} // namespace octolane
