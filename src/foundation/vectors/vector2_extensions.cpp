/*
 * Formats, parses, rotates, measures and lays out 2D vectors, and draws random ones.
 * ToParsableString and Parse are a pair and must change together, whereas ToStringEx is for
 * display. The AngleFrom family goes through one signed angle whose range is adjusted at the end.
 * Apart from LineIntersectionPoint, which writes its result through a reference, the functions
 * return new values and leave their arguments alone.
 */
#include "foundation/vectors/vector2_extensions.h"

#include <stdexcept>
#include <vector>

#include "engine/platform/number_format.h"
#include "foundation/maths/float_extensions.h"
#include "foundation/maths/math_util.h"
#include "foundation/random/random_sources.h"
#include "foundation/text/number_text.h"

namespace octolane {

using engine::Vector2;

namespace Vector2Extensions {

std::string ToStringEx(Vector2 self) { return FormatGeneral(self.x) + " , " + FormatGeneral(self.y); }

std::string ToParsableString(Vector2 self) { return "(" + FormatGeneral(self.x) + " " + FormatGeneral(self.y) + ")"; }

Vector2 Parse(std::string_view text) {
    // Without this test size() - 2 would wrap around to a huge unsigned length.
    if (text.size() < 2) throw std::invalid_argument("a parsable vector has at least its two brackets");
    std::string_view inner = text.substr(1, text.size() - 2);
    // "(1.5 2)" has the inner text "1.5 2", split at offset 3 into "1.5" and "2".
    size_t blank = inner.find(' ');
    if (blank == std::string_view::npos) throw std::invalid_argument("a parsable vector has two numbers");
    std::string_view second = inner.substr(blank + 1);
    // With no further blank, find gives npos and the whole rest is kept; otherwise anything after
    // that blank is ignored.
    second = second.substr(0, second.find(' '));
    auto x = engine::ParseFloat(inner.substr(0, blank));
    auto y = engine::ParseFloat(second);
    if (!x || !y) throw std::invalid_argument("not a number in a parsable vector: " + std::string(text));
    return {*x, *y};
}

Vector2 Abs(Vector2 self) { return {std::fabs(self.x), std::fabs(self.y)}; }

Vector2 Rotate(Vector2 self, float angleInDegree) {
    // The factor is π/180. Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    float radians = angleInDegree * 0.017453292f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * self.x - s * self.y, c * self.y + s * self.x};
}

Vector2 Add(Vector2 self, float x, float y) { return {self.x + x, self.y + y}; }

bool LineIntersectionPoint(Vector2 axy, Vector2 axy2, Vector2 bxy, Vector2 bxy2, Vector2& result) {
    // Each line is written as a·x + b·y = c and the pair is solved by Cramer's rule. The lines
    // (0,0)-(2,2) and (0,2)-(2,0) give det = -8 and the crossing (1, 1).
    float a1 = axy2.y - axy.y;
    float b1 = axy.x - axy2.x;
    float c1 = a1 * axy.x + b1 * axy.y;
    float a2 = bxy2.y - bxy.y;
    float b2 = bxy.x - bxy2.x;
    float c2 = a2 * bxy.x + b2 * bxy.y;
    float det = a1 * b2 - a2 * b1;
    // Coinciding lines, and a pair made of the same point twice, also end here. The test is exact,
    // so nearly parallel lines still give a point, possibly very far away.
    if (det == 0) return false;
    result = {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
    return true;
}

Vector2 ComputeGridPosition(int index, int count, int maxCountPerLine, int horizontalSpacing, int verticalSpacing) {
    // Indices start at 0, and maxCountPerLine must not be 0. Item 4 of 5, three per row with
    // spacing 10, sits in row 1, column 1. That row holds 2 items, so the slot is (5, -5).
    int row = index / maxCountPerLine;
    int column = index - row * maxCountPerLine;
    // A full last row would otherwise count one row too many: 6 items in rows of 3 end in row 1,
    // not 2.
    int lastRow = count / maxCountPerLine - (count % maxCountPerLine == 0 ? 1 : 0);
    int itemsInRow =
        (row + 1) * maxCountPerLine > count ? count - (count / maxCountPerLine) * maxCountPerLine : maxCountPerLine;
    // Integer halves drop the fraction, so results are whole numbers even for odd spacings.
    int x = column * horizontalSpacing - ((itemsInRow - 1) * horizontalSpacing) / 2;
    int y = (lastRow * verticalSpacing) / 2 - row * verticalSpacing;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vector2 WithX(Vector2 self, float x) { return {x, self.y}; }
Vector2 WithY(Vector2 self, float y) { return {self.x, y}; }

Vector2 RoundTo(Vector2 self, Vector2 steps) { return RoundTo(self, steps.x, steps.y); }

Vector2 RoundTo(Vector2 self, float xStep, float yStep) {
    return {FloatExtensions::RoundTo(self.x, xStep), FloatExtensions::RoundTo(self.y, yStep)};
}

float AngleFrom(Vector2 self, Vector2 other, AngleDomain resultDomain) {
    float angle = Vector2::SignedAngle(self, other);
    // One added turn is enough for a signed angle: -90 becomes 270.
    if (resultDomain == AngleDomain::From0To360 && angle < 0) angle += 360.0f;
    return angle;
}

// The axis comes first, so the angle runs from the axis to the vector. For (1, 0) it is -90 from
// up.
float AngleFromUp(Vector2 self, AngleDomain d) { return AngleFrom(Vector2::Up(), self, d); }
float AngleFromDown(Vector2 self, AngleDomain d) { return AngleFrom(Vector2::Down(), self, d); }
float AngleFromLeft(Vector2 self, AngleDomain d) { return AngleFrom(Vector2::Left(), self, d); }
float AngleFromRight(Vector2 self, AngleDomain d) { return AngleFrom(Vector2::Right(), self, d); }

float DistanceTo(Vector2 self, Vector2 to) { return (self - to).Magnitude(); }

bool AlmostEquals(Vector2 a, Vector2 b) {
    float squared = (a - b).SqrMagnitude();
    return std::fabs(squared - MathUtil::EpsilonSqr) < MathUtil::Epsilon;
}

} // namespace Vector2Extensions

Vector2 Vector2Util::GetRandomVector(Vector2 range) { return GetRandomVector(range.x, range.y); }

Vector2 Vector2Util::GetRandomVector(float xRange, float yRange) {
    // Two separate statements fix the order of the draws; swapping them would hand the source's
    // numbers to the other components.
    float x = RandomFloat::Range(-xRange, xRange);
    float y = RandomFloat::Range(-yRange, yRange);
    return {x, y};
}

} // namespace octolane
