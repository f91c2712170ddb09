/*
 * Pins down the conventions of vectors and quaternions: which way positive angles turn, how Euler
 * angles are read back, and what zero, opposite or very short input gives. Most tests rotate a
 * known vector and compare where it lands, or compare rotations with ==, because different angles,
 * and q and -q, can stand for the same rotation. Component tolerances absorb rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Handedness, CrossOfRightAndUpIsForwardAndYawTurnsForwardToRight) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    // Pitch +90 turns forward down; roll +90 turns right to up.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // The sign agrees with yaw: forward to right about up is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST(Vector3, DegenerateInputStaysFinite) {
    // A vector this short counts as having no direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::Zero()), Vector3(1, 2, 3));
    // The normal need not have unit length: (0, 5, 0) removes the y part and nothing else.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::Zero()), Vector3::Zero());
    // Opposite directions define no single plane to turn in. Whichever is taken, halfway is at
    // right angles to both, with the length midway between 1 and 3.
    Vector3 halfway = Vector3::Slerp(Vector3::Forward(), Vector3::Back() * 3.0f, 0.5f);
    EXPECT_NEAR(halfway.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::Forward()), 0.0f, 1e-5f);
    // A factor of 2 is clamped to 1.
    EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 2.0f), Vector3::Right());
}

TEST(Vector3, SmoothDampReachesTargetWithoutOvershoot) {
    Vector3 position, velocity;
    Vector3 target(10, 0, 0);
    for (int i = 0; i < 200; ++i) {
        // The velocity is passed by reference and carries over from one call to the next; 200
        // steps of 0.02 s make 4 s, many times the smoothing time of 0.3 s.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(position.x, 10.0f);
    }
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
    // With no time passed the position has to stay where it is.
    Vector3 still = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(still, position);
}

TEST(Quaternion, EulerRoundTripsIncludingGimbalLock) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles read back lie from 0 up to 360, so -10 becomes 350. Looking straight up or down, yaw
    // and roll turn about the same line, and the reading puts it all in yaw: 30 - 20 = 10 at pitch
    // 90, and 30 + 20 = 50 at -90.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}},
        {{0, 270, 0}, {0, 270, 0}},    {{45, 135, 300}, {45, 135, 300}},
        {{90, 30, 0}, {90, 30, 0}},    {{90, 30, 20}, {90, 10, 0}}, // at x = 90 the roll becomes negative yaw
        {{-90, 30, 20}, {270, 50, 0}},                              // at x = -90 it adds to yaw
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 read = q.EulerAngles();
        ExpectNear(read, c.expected, 2e-3f);
        // The angles may differ from those put in, but must give the same rotation.
        EXPECT_TRUE(Quaternion::Euler(read) == q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
    }
}

TEST(Quaternion, LookRotationKeepsForwardExactly) {
    // Straight up and nearly straight down are the hard cases, as they leave little or no sideways
    // direction to build from; the last is short but still has a direction.
    const Vector3 forwards[] = {{1, 2, 3}, {0, 0, -1}, {-0.3f, 0.01f, 7}, {0, 5, 0}, {0, -1, 0.0001f}, {1e-3f, 0, 0}};
    for (Vector3 f : forwards) {
        Quaternion q = Quaternion::LookRotation(f);
        Vector3 rotated = q * Vector3::Forward();
        ExpectNear(rotated, f.Normalized(), 4e-7f);
        // The dot product with itself is the squared length, so this checks for a unit quaternion.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
    Quaternion level = Quaternion::LookRotation(Vector3(1, 0, 1));
    EXPECT_NEAR(level.EulerAngles().y, 45.0f, 1e-4f);
    // A level direction brings no roll, so up stays up.
    ExpectNear(level * Vector3::Up(), Vector3::Up());
}

TEST(Quaternion, FromToWorksForOppositeVectorsAndZeroAxisGivesIdentity) {
    const Vector3 froms[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}};
    for (Vector3 from : froms) {
        // Many half turns reverse a vector, so the test checks where the vector lands and not
        // which axis was chosen.
        ExpectNear(Quaternion::FromToRotation(from, -from) * from, -from);
        // Rotation keeps length, so both sides are compared as unit vectors.
        ExpectNear(Quaternion::FromToRotation(from, Vector3(3, -1, 2)) * from.Normalized(),
                   Vector3(3, -1, 2).Normalized());
    }
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()) == Quaternion::Identity());
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()) == Quaternion::Identity());
}

TEST(Quaternion, AngleAxisReadsBackIn0To360) {
    float angle = -1;
    Vector3 axis;
    // The axis of length 2 comes back with length 1.
    Quaternion::AngleAxis(300, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 300.0f, 1e-3f);
    ExpectNear(axis, Vector3::Up());
    Quaternion::AngleAxis(-60, Vector3::Up()).ToAngleAxis(angle, axis);
    // The same turn can be read as 300 about up or 60 about down, hence the comparison of
    // rotations.
    EXPECT_TRUE(Quaternion::AngleAxis(angle, axis) == Quaternion::AngleAxis(-60, Vector3::Up()));
    EXPECT_GE(angle, 0.0f);
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, SlerpHitsEndpointsAndClamps) {
    // The two are 90 degrees apart: halfway is 10 + 45 = 55, and one and a half times the way is
    // 10 + 135 = 145 when not clamped.
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 100, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0) == a);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1.5f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, -1) == a);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 55.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 1.5f).EulerAngles().y, 145.0f, 1e-3f);
    // The short way round: -q is the same rotation.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Blending toward the negated values as they stand would take the long way round and miss 55.
    EXPECT_NEAR(Quaternion::Slerp(a, negated, 0.5f).EulerAngles().y, 55.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
}

} // namespace
} // namespace engine
