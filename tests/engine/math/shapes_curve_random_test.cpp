/*
 * Checks scalar helpers, rectangles, boxes, planes, curves and the random source, mostly at the
 * edges where a choice had to be made: halves, shared borders, rays that start inside, times
 * outside the keys and empty ranges. The tests are independent apart from the random source, which
 * is global state and is therefore seeded or restarted before its sequences are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/run.h"
#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/mathf.h"
#include "engine/math/plane.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"

namespace engine {
namespace {

TEST(Mathf, RoundsHalvesToEvenAndKeepsTheEdgeRules) {
    // A half goes to the even neighbor: 0.5 to 0, but 1.5 and 2.5 both to 2.
    const std::pair<float, float> rounds[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2},
                                              {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [in, out] : rounds)
        EXPECT_EQ(Mathf::Round(in), out) << in;
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    // NaN passes through instead of turning into one of the bounds.
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(NAN)));
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    // The short way from 350 to 10 crosses 360: -340 + 360 = 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
    // With length 2 the pattern repeats every 4: 2.5 is half past the turn and gives 1.5, while -1
    // counts as 3 and gives 1.
    const std::pair<float, float> bounces[] = {{0, 0}, {1.5f, 1.5f}, {2, 2}, {2.5f, 1.5f}, {4, 0}, {5, 1}, {-1, 1}};
    for (auto [t, bounced] : bounces)
        EXPECT_FLOAT_EQ(Mathf::PingPong(t, 2), bounced) << t;
    for (float x = -3; x < 3; x += 0.37f) {
        float n = Mathf::PerlinNoise(x, x * 1.7f + 100);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
}

TEST(Rect, HoldsItsMinimumEdgesOnly) {
    Rect r(0, 0, 10, 5);
    const std::pair<Vector2, bool> points[] = {
        {{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{2, 5}, false}, {{-0.01f, 2}, false}};
    for (auto [p, inside] : points)
        EXPECT_EQ(r.Contains(p), inside) << p.x << "," << p.y;
    // The two share just the edge at x = 10, which belongs to the right one.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // Moving the left edge keeps the right one in place, so the width shrinks from 10 to 8 and the
    // middle moves to (6, 2.5).
    r.SetXMin(2);
    EXPECT_EQ(r.XMax(), 10.0f);
    EXPECT_EQ(r.width, 8.0f);
    EXPECT_EQ(Rect::PointToNormalized(r, {6, 2.5f}), Vector2(0.5f, 0.5f));
    RectInt cells{0, 0, 2, 2};
    EXPECT_TRUE(cells.Contains({1, 1}));
    EXPECT_FALSE(cells.Contains({2, 1}));
}

TEST(Bounds, RayIntersectionGivesTheEntryDistance) {
    Bounds box = Bounds::FromCenterSize({0, 0, 10}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // The box spans 9 to 11 in z. The last ray meets it at (-1, 0, 9), 4 along x and 4 along z,
    // and the distance is a length: 4 times the root of 2, whatever the length of the direction
    // given.
    const Case cases[] = {
        {Ray({0, 0, 0}, {0, 0, 1}), true, 9},
        {Ray({0, 0, 0}, {0, 0, -1}), false, 0},
        {Ray({0, 5, 0}, {0, 0, 1}), false, 0},
        {Ray({0, 0, 10}, {1, 0, 0}), true, 0}, // from inside
        {Ray({1, 0, 0}, {0, 0, 1}), true, 9},  // grazing the face at x = 1
        {Ray({-5, 0, 5}, {1, 0, 1}), true, std::sqrt(2.0f) * 4},
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        if (c.hit) EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
    EXPECT_EQ(box.ClosestPoint({5, 0, 10}), Vector3(1, 0, 10));
    // The point is 2 above the top face at y = 1, and 2 squared is 4.
    EXPECT_FLOAT_EQ(box.SqrDistance({0, 3, 10}), 4.0f);
    float enter;
    // The plane lies 3 below the origin of the ray; a direction of length 2 does not halve the
    // distance.
    EXPECT_TRUE(Plane(Vector3::Up(), Vector3(0, 2, 0)).Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 3.0f);
}

TEST(Curve, InterpolatesBetweenKeysAndClampsOutside) {
    Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 15.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-5), 10.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(99), 20.0f);
    Curve flatEnds({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flatEnds.Evaluate(0.5f), 0.5f);
    // Flat tangents at both ends give the smooth step: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(flatEnds.Evaluate(0.25f), Mathf::SmoothStep(0, 1, 0.25f));
    Curve keyed;
    EXPECT_EQ(keyed.AddKey(2, 1), 0);
    // The result is the index after sorting by time, so the earlier key also lands at 0. A second
    // key at the same time is refused with -1, and the old value stays.
    EXPECT_EQ(keyed.AddKey(0, 5), 0);
    EXPECT_EQ(keyed.AddKey(2, 3), -1);
    EXPECT_EQ(keyed.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(keyed.Evaluate(2), 1.0f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(Random, IsDeterministicPerSeedAndFreshEachRun) {
    auto draw = [] {
        constexpr int Draws = 8;
        std::vector<float> values;
        values.reserve(Draws + 1);
        for (int i = 0; i < Draws; ++i)
            values.push_back(Random::Value());
        // An integer draw at the end brings that path into the comparison too.
        values.push_back(static_cast<float>(Random::Range(0, 100)));
        return values;
    };
    Random::InitState(42);
    std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Run::Begin();
    std::vector<float> runStart = draw();
    // Disturbs the state, so that the next Begin has something to reset.
    Random::InitState(7);
    draw();
    Run::Begin();
    EXPECT_EQ(draw(), runStart);
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(draw(), runStart);

    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        int r = Random::Range(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 3);
        float v = Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

} // namespace
} // namespace engine
