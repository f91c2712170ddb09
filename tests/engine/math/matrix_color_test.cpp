/*
 * Checks transform matrices, projections and color conversions against results that can be worked
 * out by hand, with attention to input that could divide by zero. Matrices are built from
 * position, rotation and scale, then inverted, applied or taken apart again. Colors go to another
 * form and back, and rounding is allowed for by small tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool AllFinite(const Matrix4x4& m) {
    // One NaN or infinite entry is enough to fail.
    for (float f : m.m)
        if (!std::isfinite(f)) return false;
    return true;
}

TEST(Matrix4x4, InverseRoundTripsAndTRSDecomposes) {
    struct Case {
        Vector3 position, euler, scale;
    };
    const Case cases[] = {
        {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
        {{-5, 0, 8}, {80, 200, 15}, {2, 0.5f, 3}},
        {{0, 0, 0}, {0, 0, 0}, {-1, 2, 2}},
    };
    for (const Case& c : cases) {
        Quaternion rotation = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        Matrix4x4 product = m * m.Inverse();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        // Rotation and translation leave the determinant alone, so it is the product of the
        // scales: 2 * 0.5 * 3 = 3 in the second case and -4 in the mirrored one.
        EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
        ExpectNear(m.GetColumn(3).XYZ(), c.position);
        ExpectNear(m.LossyScale(), c.scale);
        // A mirrored matrix decomposes into the rotation and a negative x scale.
        EXPECT_TRUE(m.Rotation() == rotation);
        Vector3 p(0.3f, -2, 7);
        // The order is scale, rotate, then translate; a vector, below, skips the translation.
        ExpectNear(m.MultiplyPoint3x4(p), c.position + rotation * Vector3::Scale(c.scale, p));
        ExpectNear(m.MultiplyVector(Vector3::Forward()), rotation * (Vector3::Forward() * c.scale.z));
    }
}

TEST(Matrix4x4, ZeroScaleStaysFinite) {
    Quaternion rotation = Quaternion::Euler(0, 90, 0);
    // A zero y scale wipes out the second column, so the rotation has to be recovered from the
    // other two.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, rotation, {1, 0, 1});
    EXPECT_TRUE(AllFinite(flat));
    EXPECT_TRUE(flat.Rotation() == rotation);
    Matrix4x4 gone = Matrix4x4::TRS({1, 2, 3}, rotation, Vector3::Zero());
    EXPECT_TRUE(AllFinite(gone.Inverse()));
    // A matrix with no inverse gives the zero matrix.
    EXPECT_TRUE(gone.Inverse() == Matrix4x4::Zero());
    Quaternion r = gone.Rotation();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.w));
    // One remaining column cannot tell the roll, and this rotation has none.
    EXPECT_TRUE(Matrix4x4::TRS({1, 0, 0}, rotation, {0, 0, 2}).Rotation() == rotation);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToGLDepthLookingDownPlusZ) {
    // With a 90 degree view the half height at distance 1 is tan 45 = 1, and the aspect of 2 makes
    // the half width 2.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1}, 1e-5f);
    ExpectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1}, 1e-5f);
    ExpectNear(p.MultiplyPoint({2, 1, 1}), {1, 1, -1}, 1e-5f); // the top right corner of the near plane
    // Zero aspect and equal near and far planes would each lead to a division by zero.
    EXPECT_TRUE(AllFinite(Matrix4x4::Perspective(60, 0, 1, 1)));
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(o.MultiplyPoint({2, -1, 10}), {1, -1, 1}, 1e-6f);
    Matrix4x4 look = Matrix4x4::LookAt({0, 0, -5}, {0, 0, 0});
    // The inverse takes world points into the eye's space, where the target plane lies 5 ahead.
    ExpectNear(look.Inverse().MultiplyPoint({0, 1, 0}), {0, 1, 5});
}

TEST(Color, HSVRoundTripsAndHexParses) {
    // The grey has no hue of its own, yet must come back unchanged.
    const Color colors[] = {{1, 0, 0}, {0.2f, 0.4f, 0.6f}, {0.9f, 0.9f, 0.1f}, {0.5f, 0.5f, 0.5f}, {0.3f, 0, 0.8f}};
    for (Color c : colors) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::Green());
    // The last argument turns off values above 1, so 2 is cut to plain white.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::White());
    EXPECT_EQ(Color::FromHex("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(Color::FromHex("#00000080"), Color(0, 0, 0, 128 / 255.0f));
    // Five digits or a letter outside A to F give an empty result, not a default color.
    EXPECT_FALSE(Color::FromHex("#12345").has_value());
    EXPECT_FALSE(Color::FromHex("#GG0000").has_value());
    // 0.5 * 255 = 127.5 rounds up to 128, and 2 is clamped to 255.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color32(12, 34, 56, 78).ToColor()), Color32(12, 34, 56, 78));
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().Gamma().r, 0.5f, 1e-5f);
}

} // namespace
} // namespace engine
