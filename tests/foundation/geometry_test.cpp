/*
 * Checks rectangle, bounds and Bezier arithmetic on small numbers that can be followed by hand.
 * The functions are called directly, with no fixture; only the random points are checked by range
 * instead of by exact value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/bounds_extensions.h"
#include "foundation/geometry/rect_extensions.h"

namespace octolane {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(RectExtensions, StripsKeepTheirOppositeEdges) {
    Rect r(0, 0, 10, 4), rest;
    // The strip starts at 10 - 3 = 7, and rest receives what is left, 0 to 7.
    EXPECT_EQ(RectExtensions::SplitFromRight(r, 3, rest), Rect(7, 0, 3, 4));
    EXPECT_EQ(rest, Rect(0, 0, 7, 4));
    EXPECT_EQ(RectExtensions::SplitFromLeft(r, 3, rest), Rect(0, 0, 3, 4));
    EXPECT_EQ(rest, Rect(3, 0, 7, 4));
    // The bottom strip lies at y = 4 - 1 = 3 and the top strip at 0, so y grows downwards here.
    EXPECT_EQ(RectExtensions::SplitFromBottom(r, 1, rest), Rect(0, 3, 10, 1));
    EXPECT_EQ(rest, Rect(0, 0, 10, 3));
    EXPECT_EQ(RectExtensions::SplitFromTop(r, 1), Rect(0, 0, 10, 1));
    // The amounts are totals shared by both sides: width 4 + 2 = 6, with x moved by only 1.
    EXPECT_EQ(RectExtensions::Inflate({0, 0, 4, 2}, 2, 1), Rect(-1, -0.5f, 6, 3));
    // The arguments move left, right, top and bottom in that order: x runs from 1 to 12 and y from
    // 3 to 14, which makes both sizes 11.
    EXPECT_EQ(RectExtensions::Offset({0, 0, 10, 10}, 1, 2, 3, 4), Rect(1, 3, 11, 11));
    EXPECT_EQ(RectExtensions::Encapsulate({0, 0, 1, 1}, {2, 3, 1, 1}), Rect(0, 0, 3, 4));
}

TEST(RectExtensions, SegmentsMeetAtEndpointsButNotWhenParallel) {
    EXPECT_TRUE(RectExtensions::LineIntersectsLine({0, 0}, {2, 0}, {1, -1}, {1, 1}));
    EXPECT_TRUE(RectExtensions::LineIntersectsLine({0, 0}, {2, 0}, {2, 0}, {3, 1}));
    EXPECT_FALSE(RectExtensions::LineIntersectsLine({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    // These two overlap between x = 1 and 2, but lie on one line and count as parallel.
    EXPECT_FALSE(RectExtensions::LineIntersectsLine({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    Rect r(0, 0, 4, 2);
    // Wholly inside, so it crosses no edge and must still count.
    EXPECT_TRUE(RectExtensions::IntersectsLine(r, {1, 1}, {2, 1}));
    EXPECT_FALSE(RectExtensions::IntersectsLine(r, {5, 5}, {6, 6}));
    EXPECT_TRUE(RectExtensions::IntersectsLine(r, {3, 3}, {3.5f, 1}));
    EXPECT_TRUE(RectExtensions::IntersectsLine(r, {1, 1}, {1, 2}));
}

TEST(BoundsExtensions, OverlapsTextAndNormalisedPositions) {
    Bounds result;
    EXPECT_TRUE(
        BoundsExtensions::TryComputeIntersection({{}, {0.5f, 0.5f, 0.5f}}, {{0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}}, result));
    EXPECT_EQ(result.center, Vector3(0.25f, 0, 0));
    EXPECT_EQ(result.Size(), Vector3(0.5f, 1, 1));
    // The boxes only touch at x = 0.5. That is no overlap, and the result is reset to zero
    // extents.
    EXPECT_FALSE(
        BoundsExtensions::TryComputeIntersection({{}, {0.5f, 0.5f, 0.5f}}, {{1, 0, 0}, {0.5f, 0.5f, 0.5f}}, result));
    EXPECT_EQ(result.extents, Vector3());
    // Divides by the full size, not the extents: 1/2, 1/4 and -2/8. Points inside the box
    // therefore range from -0.5 to 0.5.
    EXPECT_EQ(BoundsExtensions::GetNormalizedPosition({{}, {1, 2, 4}}, {1, 1, -2}), Vector3(0.5f, 0.25f, -0.25f));
    EXPECT_FALSE(BoundsExtensions::IsValid({}));
    EXPECT_TRUE(BoundsExtensions::IsValid({{}, {0.0005f, 0, 0}}));
    EXPECT_EQ(BoundsExtensions::ToStringEx({{1, 2, 3}, {0.5f, 0.5f, 0.5f}}), "c:1 , 2 , 3 e:(1.0, 1.0, 1.0)");
}

TEST(BoundsExtensions, RandomPointsFillTheVolumeAndKeepAFlatAxis) {
    // The zero y extent must give exactly 5 on every draw.
    const Bounds flat{{10, 5, 0}, {1, 0, 3}};
    bool belowCentre = false, aboveCentre = false;
    for (int i = 0; i < 50; ++i) {
        Vector3 point = BoundsExtensions::GetRandomPointInVolume(flat);
        EXPECT_LE(std::fabs(point.x - 10), 1);
        EXPECT_EQ(point.y, 5);
        EXPECT_LE(std::fabs(point.z), 3);
        belowCentre |= point.z < 0;
        aboveCentre |= point.z > 0;
    }
    EXPECT_TRUE(belowCentre && aboveCentre) << "the draw covers both halves, not only the positive one";
}

TEST(Bezier, ControlPointsBendTheCurveThroughTheGivenPoint) {
    EXPECT_FLOAT_EQ(Bezier::Curve(0, 1, 0, 0.5f), 0.5f);
    // The parameter is not clamped: at 2 the middle term is 2 * (1 - 2) * 2 * 1 = -4.
    EXPECT_FLOAT_EQ(Bezier::Curve(0, 1, 0, 2), -4);
    Vector3 control = Bezier::Control({}, {2, 0, 0}, {1, 1, 0});
    EXPECT_EQ(control, Vector3(1, 2, 0));
    EXPECT_EQ(Bezier::Curve({}, control, {2, 0, 0}, 0.5f), Vector3(1, 1, 0));
    Vector3 offCentre = Bezier::Control({}, {2, 0, 0}, {0.5f, 1, 0});
    EXPECT_EQ(offCentre, Vector3(0.5f, 2, 0));
    // For an off-centre point the height is met half way, but x is 0.5 * 0.5 + 0.25 * 2 = 0.75,
    // not the given 0.5.
    EXPECT_EQ(Bezier::Curve({}, offCentre, {2, 0, 0}, 0.5f), Vector3(0.75f, 1, 0));
}

} // namespace
} // namespace octolane
