/*
 * Pins the vector, axis and matrix helpers to small inputs whose answers can be worked out by
 * hand. The tests share no state of their own, and the parent-space one alone needs an engine
 * fixture, for its scene objects. Many expected values record a convention that callers can come
 * to depend on, such as the sign of an angle, what a tie returns or what an empty list gives.
 * Changing such a number therefore means changing behaviour, not just a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/vectors/matrix4x4_extensions.h"
#include "foundation/vectors/vector2_extensions.h"
#include "foundation/vectors/vector3_extensions.h"
#include "foundation/vectors/vector3_util.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The parsable form puts a space between the numbers and switches to an exponent for tiny values,
// so Parse has to read 1E-05 back as 0.00001. ToStringEx is a display form with commas and an
// optional number format.
TEST(Vector2Extensions, ParsableTextRoundTripsAndBadTextThrows) {
    EXPECT_EQ(Vector2Extensions::ToParsableString({1.5f, -2}), "(1.5 -2)");
    EXPECT_EQ(Vector2Extensions::ToParsableString({0.00001f, 3}), "(1E-05 3)");
    EXPECT_EQ(Vector2Extensions::Parse("(1E-05 3)"), Vector2(0.00001f, 3));
    EXPECT_EQ(Vector2Extensions::Parse("(1.5 -2)"), Vector2(1.5f, -2));
    EXPECT_EQ(Vector2Extensions::ToStringEx({1, 2.5f}), "1 , 2.5");
    EXPECT_EQ(Vector3Extensions::ToStringEx({1, 2.5f, 3}, "0.00"), "1.00 , 2.50 , 3.00");
    // The cases are text that stops after the bracket, text with one number instead of two, and
    // text whose first part is no number. Each must throw rather than return a partly filled
    // vector.
    for (const char* bad : {"(", "(12)", "(a 1)"})
        EXPECT_THROW(Vector2Extensions::Parse(bad), std::invalid_argument) << bad;
}

// Slots fill left to right from the top row, and a short last row is centred by its own count.
// Five items in three columns spaced 10 apart make rows at y 5 and -5; the first spans x -10 to
// 10, and the last, with two items, sits at -5 and 5.
TEST(Vector2Extensions, GridSlotsCentreEachRowAndTheBlock) {
    const Vector2 five[] = {{-10, 5}, {0, 5}, {10, 5}, {-5, -5}, {5, -5}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Vector2Extensions::ComputeGridPosition(i, 5, 3, 10, 10), five[i]) << i;
    // With six items the second row is full, so index 3 starts at x -10 instead of -5.
    EXPECT_EQ(Vector2Extensions::ComputeGridPosition(3, 6, 3, 10, 10), Vector2(-10, -5));
    EXPECT_EQ(Vector2Extensions::ComputeGridPosition(0, 3, 3, 10, 10), Vector2(-10, 0));
    // Two slots 3 apart have an exact half-span of 1.5, but -1 is expected: the offset comes out
    // as a whole number.
    EXPECT_EQ(Vector2Extensions::ComputeGridPosition(0, 2, 3, 3, 3), Vector2(-1, 0));
}

TEST(Vector2Extensions, LinesCrossAnywhereButParallelOnesKeepTheResult) {
    Vector2 result(7, 7);
    EXPECT_TRUE(Vector2Extensions::LineIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}, result));
    EXPECT_EQ(result, Vector2(1, 1));
    // Put back to a marker value so that a write by the failing call would show.
    result = {7, 7};
    EXPECT_FALSE(Vector2Extensions::LineIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}, result));
    EXPECT_EQ(result, Vector2(7, 7));
}

// In 2D the angle is signed and grows counter-clockwise, so right, a quarter turn clockwise from
// up, is -90, or 270 once a full turn is added. The 3D helper gives +90 for the same direction.
TEST(VectorExtensions, AnglesFromUpDifferIn2DAnd3D) {
    EXPECT_FLOAT_EQ(Vector2Extensions::AngleFromUp({1, 0}), -90);
    EXPECT_FLOAT_EQ(Vector2Extensions::AngleFromUp({1, 0}, AngleDomain::From0To360), 270);
    EXPECT_FLOAT_EQ(Vector3Extensions::AngleFromUp(Vector3(1, 0, 0)), 90);
    // Each reference direction gives 0 for itself and 90 for itself turned a quarter counter-clockwise.
    struct Case {
        // A function pointer carries no default arguments, so the calls through it must name the
        // domain.
        float (*angle)(Vector2, AngleDomain);
        Vector2 reference, quarterTurn;
    } cases[] = {{Vector2Extensions::AngleFromDown, {0, -1}, {1, 0}},
                 {Vector2Extensions::AngleFromLeft, {-1, 0}, {0, -1}},
                 {Vector2Extensions::AngleFromRight, {1, 0}, {0, 1}}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.angle(c.reference, AngleDomain::FromMinus180To180), 0);
        EXPECT_FLOAT_EQ(c.angle(c.quarterTurn, AngleDomain::From0To360), 90);
    }
}

// An axis wins only by being strictly larger in size than the others, and the value comes back
// with its sign. In {2, 2, 1} neither X nor Y beats the other, so the answer is Z with 1, although
// that is the smallest.
TEST(Vector3Extensions, LargestComponentTiesFallToZ) {
    Axis axis;
    EXPECT_FLOAT_EQ(Vector3Extensions::MaxAbsComponent({-3, 1, 2}, axis), -3);
    EXPECT_EQ(axis, Axis::X);
    EXPECT_FLOAT_EQ(Vector3Extensions::MaxAbsComponent({2, 2, 1}, axis), 1);
    EXPECT_EQ(axis, Axis::Z);
    // The divisor is the size of the largest component, not its signed value: dividing by 4 keeps
    // y at -1, where dividing by -4 would flip every sign.
    EXPECT_EQ(Vector3Extensions::normalizedByMaxComponent({2, -4, 1}), Vector3(0.5f, -1, 0.25f));
    EXPECT_EQ(Vector3Extensions::NormalizeValues({2, 4, 1}), Vector3(0.5f, 1, 0.25f));
    // The tie between the two 3s falls to z, so the divisor is 1 and the vector comes back
    // unchanged.
    EXPECT_EQ(Vector3Extensions::NormalizeValues({3, 3, 1}), Vector3(3, 3, 1));
}

TEST(Vector3Extensions, AnglesNormaliseIntoZeroTo360Whatever) {
    // Whole turns are added or removed as often as needed: 400 - 360 = 40, and -400 + 720 = 320.
    Vector3 normalised = Vector3Extensions::AngleNormalize({-30, 400, -400});
    EXPECT_EQ(normalised, Vector3(330, 40, 320));
    EXPECT_EQ(Vector3Extensions::AngleNormalize({-720, 0, 359}), Vector3(0, 0, 359));
}

TEST(Vector3Extensions, NearnessAndBoundsOfPoints) {
    // The default tolerance of AlmostEquals lies between 0.005 and 0.02. EpsilonEquals is far
    // stricter and tells 3 from 3.0001.
    EXPECT_TRUE(Vector3Extensions::AlmostEquals(Vector3(), Vector3(0.005f, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::AlmostEquals(Vector3(), Vector3(0.02f, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::EpsilonEquals({1, 2, 3}, {1, 2, 3.0001f}));
    std::vector<Vector3> points{{0, 0, 0}, {2, 4, -2}};
    engine::Bounds bounds = Vector3Extensions::ComputeBounds(points);
    EXPECT_EQ(bounds.center, Vector3(1, 2, -1));
    EXPECT_EQ(bounds.Size(), Vector3(2, 4, 2));
    // No points give an infinite size rather than a zero-sized box, so an empty list can be told
    // from a single point.
    EXPECT_TRUE(std::isinf(Vector3Extensions::ComputeBounds({}).Size().x));
}

TEST(Vector3Extensions, ComponentOperationsFollowTheirFormulas) {
    namespace V = Vector3Extensions;
    constexpr float Pi = 3.14159265f;
    const Vector3 v{1, -2, 3};
    // Each row holds a finished result beside its hand-worked value. AngleDelta takes the short
    // way round, so 350 to 10 is +20. AxisRotateOn turns about a pivot: {2, 0, 1} lies {1, 0, 0}
    // from it, which a quarter turn about y makes {0, 0, -1}, giving {1, 0, 0}. The plane normal
    // need not have unit length, and a zero normal leaves the point where it was.
    struct Case {
        const char* name;
        Vector3 computed;
        Vector3 expected;
    } cases[] = {
        {"ToPositive", V::ToPositive(v), {1, 2, 3}},
        {"XYToXZ", V::XYToXZ(v), {1, 0, -2}},
        {"WithXZ", V::WithXZ(v, 5, 6), {5, -2, 6}},
        {"ClampedTo", V::ClampedTo(v, -1, 2), {1, -1, 2}},
        {"MultiplyComponents", V::MultiplyComponents(v, 2, 3, 4), {2, -6, 12}},
        {"MultipliedBy", V::MultipliedBy(v, {-1, 0.5f, 2}), {-1, -1, 6}},
        {"AngleDelta", V::AngleDelta({350, 10, 0}, {10, 350, 180}), {20, -20, 180}},
        {"RotateX", V::RotateX({0, 1, 0}, Pi / 2), {0, 0, 1}},
        {"RotateY", V::RotateY({1, 0, 0}, Pi / 2), {0, 0, -1}},
        {"EulerRotate", V::EulerRotate({0, 0, 1}, 0, 90, 0), {1, 0, 0}},
        {"AxisRotateOn", V::AxisRotateOn({2, 0, 1}, {1, 0, 1}, 90, {0, 1, 0}), {1, 0, 0}},
        {"ProjectPointOnPlane", V::ProjectPointOnPlane({1, 5, 2}, {0, 1, 0}, {0, 3, 0}), {1, 1, 2}},
        {"ProjectPointOnPlane zero normal", V::ProjectPointOnPlane({1, 5, 2}, {0, 1, 0}, {}), {1, 5, 2}},
        {"WithXY", V::WithXY(v, 7, 8), {7, 8, 3}},
        {"WithXY of a vector", V::WithXY(v, Vector3(7, 8, 9)), {7, 8, 3}},
        {"RotateZ", V::RotateZ({1, 0, 5}, Pi / 2), {0, 1, 5}},
        {"OffsetFrom", V::OffsetFrom(v, {1, 1, 1}), {0, -3, 2}},
        {"OffsetTo", V::OffsetTo(v, {1, 1, 1}), {0, 3, -2}},
        {"TranslatedBy", V::TranslatedBy(v, 1, 2), {2, 0, 3}},
        {"TranslatedBy in 3D", V::TranslatedBy(v, 1, 2, 3), {2, 0, 6}},
    };
    // Compared per component with a tolerance, because a quarter turn in floats leaves tiny
    // remainders where the expected value is 0.
    for (const Case& c : cases)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(c.computed[axis], c.expected[axis], 1e-4) << c.name << " axis " << axis;

    EXPECT_FLOAT_EQ(V::MinAbsComponent({-4, 2, -3}), 2);
    EXPECT_FLOAT_EQ(V::MinComponent(v), -2);
    EXPECT_FLOAT_EQ(V::MaxComponent(v), 3);
    EXPECT_FLOAT_EQ(V::SqrDistanceTo(v, {1, 1, -1}), 25);
    EXPECT_NEAR(V::GetYaw({1, 0, 0}), Pi / 2, 1e-5);
    EXPECT_NEAR(V::GetPitch({0, 1, 1}), -Pi / 4, 1e-5) << "looking up is a negative pitch";
    // The distance is to the endless line through the ray: the point lies 5 behind the origin, yet
    // the answer is 3, not the 5.83 to the origin itself.
    EXPECT_FLOAT_EQ(V::DistanceToRay({0, 3, -5}, engine::Ray({0, 0, 0}, {0, 0, 1})), 3) << "behind the origin too";
    EXPECT_NEAR(V::AngleFromForward({-1, 0, 0}), -90, 1e-4);
    EXPECT_NEAR(V::AngleFromForward({-1, 0, 0}, AngleDomain::From0To360), 270, 1e-4);
    // With two vectors the angle is that of the second minus the first, here {1, 0, -1}.
    EXPECT_NEAR(V::AngleFromForward({5, 0, 5}, {6, 0, 4}), 135, 1e-4) << "of the difference";
}

TEST(Vector3Util, ConesReflectionsAndBoxes) {
    float angle = -1, distance = -1;
    // The point lies exactly at the range of 5 and is refused, so the range is exclusive. The
    // angle is still written, which the -1 it started with makes visible.
    EXPECT_FALSE(Vector3Util::IsInsideCone({0, 0, 5}, {}, {0, 0, 1}, 90, 5, angle, distance));
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(Vector3Util::IsInsideCone({1, 0, 4}, {}, {0, 0, 1}, 90, 5, angle, distance));
    EXPECT_EQ(Vector3Util::ReflectDirection({1, -1, 0}, {0, 1, 0}), Vector3(1, 1, 0).Normalized());
    // The box and sphere points vary from call to call, so several draws are checked against the
    // limits of the shape instead of exact values.
    for (int i = 0; i < 20; ++i) {
        Vector3 p = Vector3Util::GetPointInsideBox({10, 0, 0}, {1, 2, 3});
        EXPECT_LE(std::fabs(p.x - 10), 1);
        EXPECT_LE(std::fabs(p.z), 3);
        EXPECT_GE(Vector3::Dot(Vector3Util::GetPointOnHalfSphere(2, {0, 1, 0}), {0, 1, 0}), 0);
        EXPECT_LE(Vector3::Distance(Vector3Util::GetPointInsideSphere({0, 5, 0}, 2), {0, 5, 0}), 2);
        Vector3 inHalf = Vector3Util::GetPointInsideHalfSphere(2, {1, 0, 0});
        EXPECT_GE(inHalf.x, 0) << "a point on the far side is mirrored through the centre";
        EXPECT_LE(inHalf.Magnitude(), 2);
        Vector3 aroundPosition = Vector3Util::GetPointInsideHalfSphere({0, 0, 10}, 1, {0, 0, -1});
        EXPECT_LE(aroundPosition.z, 10);
        EXPECT_GE(aroundPosition.z, 9);
    }
}

class Vector3InScene : public engine::testing::EngineTest {};

TEST_F(Vector3InScene, ALocalVectorIsInTheParentsSpaceWithoutItsPosition) {
    engine::SceneObject& parent = engine::SceneObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::SceneObject& child = engine::SceneObject::Create("child");
    EXPECT_EQ(Vector3Extensions::ToLocalVector({1, 0, 0}, child.GetTransform()), Vector3(1, 0, 0)) << "no parent";
    child.GetTransform().SetParent(&parent.GetTransform());
    Vector3 local = Vector3Extensions::ToLocalVector({1, 0, 0}, child.GetTransform());
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.z, 0.5f, 1e-5);
}

TEST(Axes, DirectionsAndPlanes) {
    // A value outside the enum falls back to forward instead of failing.
    EXPECT_EQ(AxisDirectionExtensions::ToVector3(static_cast<AxisDirection>(7)), Vector3(0, 0, 1));
    EXPECT_EQ(AxisDirectionExtensions::ToVector3(AxisDirection::Left), Vector3(-1, 0, 0));
    // The letters name where the two coordinates go: for RightZY the 1 lands in z and the 2 in y.
    EXPECT_EQ(SpacePlaneUtil::SpacePlaneToSpace({1, 2}, SpacePlane::RightZY), Vector3(0, 2, 1));
    EXPECT_EQ(SpacePlaneUtil::SpacePlaneToSpace({1, 2}, SpacePlane::TopXZ), Vector3(1, 0, 2));
}

TEST(Matrix4x4Extensions, ScaleAndRotationComeBackAsTheyWentIn) {
    Quaternion rotation = Quaternion::Euler(0, 0, 90);
    engine::Matrix4x4 m = engine::Matrix4x4::TRS({1, 2, 3}, rotation, {2, 1, 1});
    EXPECT_EQ(Matrix4x4Extensions::ExtractScale(m), Vector3(2, 1, 1));
    EXPECT_EQ(Matrix4x4Extensions::ExtractPosition(m), Vector3(1, 2, 3));
    // ExtractRotation is given a matrix without scale, while ToQuaternion must recover the same
    // turn from one stretched along x.
    EXPECT_EQ(Matrix4x4Extensions::ExtractRotation(engine::Matrix4x4::TRS({}, rotation, Vector3::One())), rotation);
    EXPECT_EQ(Matrix4x4Extensions::ToQuaternion(m), rotation);
}

} // namespace
} // namespace octolane
