/*
 * Runs the motion components and the jump routine on stepped frames and compares the transform
 * with positions and angles worked out by hand. Most tests go through Woken, which configures a
 * component before it wakes, then step time and read the transform. Step takes a number of frames
 * and, where given, the frames per second, so Step(20, 5) is four seconds; the rates are often
 * coarse on purpose to make a frame land on or beyond an end. Tests that need a fresh transform
 * assign a new object first, and the helpers then work on that one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "tween/motion/jump_coroutine.h"
#include "tween/motion/motion_attract.h"
#include "tween/motion/motion_rotate.h"
#include "tween/motion/motion_shake.h"
#include "tween/motion/motion_translate.h"
#include "tween/motion/transform_lerp.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Runs the jump routine, as a caller's component does.
class Jumper : public engine::Component {};
REFLECT(Jumper, engine::Component) {}

class MotionComponents : public testing::TweenTest {
protected:
    /// A component added to an inactive object, configured, then woken.
    template <class T>
    T& Woken(const std::function<void(T&)>& configure = {}) {
        // Waking must come after the configuration, since components check their settings and
        // start then. On an object that already carries components, this also switches those off
        // and on again.
        object->SetActive(false);
        T& component = object->AddComponent<T>();
        // An empty std::function throws when called, and the default argument is empty.
        if (configure) configure(component);
        object->SetActive(true);
        return component;
    }

    // Reads whichever object is current, so its meaning changes when a test assigns a new one.
    Vector3 Position() { return GetTransform().Position(); }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

// The default move covers one unit along x in a second. Alone it is back at 0 after four quarters;
// with a reference it keeps its progress, so five quarters give 1.25 and nine give 2.25.
TEST_F(MotionComponents, TheDefaultTranslationSlidesAndJumpsBackOrGoesOnAlongAReference) {
    Woken<MotionTranslate>();
    Quarters(3);
    ExpectNear(Position(), {0.75f, 0, 0});
    Quarters(1);
    ExpectNear(Position(), {0, 0, 0});

    SceneObject& identity = SceneObject::Create("Reference");
    object = SceneObject::Create("Runner");
    Woken<MotionTranslate>([&](MotionTranslate& m) { m.worldReference = identity.GetTransform(); });
    Quarters(5);
    ExpectNear(Position(), {1.25f, 0, 0});
    Quarters(4);
    ExpectNear(Position(), {2.25f, 0, 0});
}

// The way out takes 2 s and the way back 2 s. At 1.5 s the second move is half done, at (2, 1); at
// 2.75 s it has been undone for 0.75 s, leaving y at 2 - 1.5 = 0.5; at 4.25 s a new round is a
// quarter into its first move, at x = 0.5.
TEST_F(MotionComponents, APingPongPathGoesOutAlongEveryMoveAndComesBack) {
    Woken<MotionTranslate>([](MotionTranslate& m) {
        m.isPingPong = true;
        m.motions = {{1, {2, 0, 0}}, {1, {0, 2, 0}}};
    });
    Quarters(6);
    ExpectNear(Position(), {2, 1, 0});
    Quarters(5);
    ExpectNear(Position(), {2, 0.5f, 0}); // on the way back
    Quarters(6);
    ExpectNear(Position(), {0.5f, 0, 0}); // the start is never carried on
}

TEST_F(MotionComponents, ATranslationsElapsedTimeCountsItsWholePingPong) {
    auto& motion = Woken<MotionTranslate>([](MotionTranslate& m) {
        m.isPingPong = true;
        m.motions = {{1, {2, 0, 0}}, {1, {0, 2, 0}}};
    });
    motion.CreateAnimation(); // nothing to make: the moves are read as they play
    Quarters(2);
    EXPECT_NEAR(motion.ElapsedTime(), 0.5f, 1e-4f);
    motion.SetElapsedTime(2);
    EXPECT_FLOAT_EQ(motion.ElapsedTime(), 2);
    // Two moves of one second make a round trip of 4 s, so 2 s is half of it.
    EXPECT_FLOAT_EQ(motion.normalizedTime, 0.5f) << "of the way out and back";
}

TEST_F(MotionComponents, AOnceOnlyTranslationStopsWithoutAFinalWrite) {
    auto& motion = Woken<MotionTranslate>([](MotionTranslate& m) { m.isLooping = false; });
    // Three frames reach 0.857 s and the fourth would be at 1.143 s. The motion stops there
    // without moving to its end point, so the object keeps the place of the third frame.
    Step(3, 3.5); // 0.857 s, then past the end
    Vector3 before = Position();
    Step(1, 3.5);
    EXPECT_FALSE(motion.IsActive());
    EXPECT_EQ(Position(), before);
}

// The warning comes at waking, and a later StartMotion can't move the object either.
TEST_F(MotionComponents, ATranslationOfNoLengthWarnsAndStaysStill) {
    auto& motion = Woken<MotionTranslate>([](MotionTranslate& m) { m.motions.clear(); });
    EXPECT_TRUE(log.Contains("This MotionTranslate has a zero total duration. Setting IsActive to false."));
    motion.StartMotion();
    Quarters(2);
    EXPECT_EQ(Position(), Vector3::Zero());
}

// A count of 0 repeats for ever: 4 s at 90 degrees a second is a whole turn, and 0.6 s more gives
// 54. A count of 2 stops at 180, and starting it again adds another 180, which reads as 0. The
// field still holds 2 afterwards, so playing does not use it up.
TEST_F(MotionComponents, ARelativeRotationTurnsAQuarterASecondForEverOrForItsPasses) {
    auto quarterTurn = [](int loops) {
        return [loops](MotionRotate& m) {
            m.motions = {{0, {0, 90, 0}, 1, EaseType::Linear}};
            m.loopCount = loops;
        };
    };
    Woken<MotionRotate>(quarterTurn(0));
    Step(20, 5);
    EXPECT_NEAR(GetTransform().EulerAngles().y, 0.0f, 0.01f) << "four quarters: a whole turn";
    Step(3, 5);
    EXPECT_NEAR(GetTransform().EulerAngles().y, 54.0f, 0.01f);

    object = SceneObject::Create("Counted");
    MotionRotate& counted = Woken<MotionRotate>(quarterTurn(2));
    Step(20, 5);
    EXPECT_NEAR(GetTransform().EulerAngles().y, 180.0f, 0.01f) << "two passes, then still";

    counted.StartMotion(); // a later start plays its two passes again, not for ever
    Step(20, 5);
    EXPECT_NEAR(GetTransform().EulerAngles().y, 0.0f, 0.01f);
    EXPECT_EQ(counted.loopCount, 2);
}

TEST_F(MotionComponents, RotationsThatTurnAgainAndAgainAllocateNothingOnceWarm) {
    constexpr int Turners = 24;
    for (int i = 0; i < Turners; ++i) {
        float firstTurn = 0.2f + 0.5f * static_cast<float>(i % 3); // passes of 0.5, 1 and 1.5 s: in step every 3 s
        object = SceneObject::Create("Turner");
        Woken<MotionRotate>([firstTurn](MotionRotate& m) {
            m.motions = {{0.1f, {0, 90, 0}, firstTurn, EaseType::QuadInOut}, {0, {45, 0, 0}, 0.2f, EaseType::Linear}};
        });
    }
    // Warm up for 4 s, longer than the 3 s after which the three pass lengths restart together, so
    // that the busiest frame has happened once before counting begins. The counted 10 s then hold
    // several such frames.
    Step(120, 30);
    engine::testing::CountedAllocations counted;
    Step(300, 30);
    EXPECT_EQ(counted.Count(), 0);
}

TEST_F(MotionComponents, ARotationWithoutStepsStaysStillAndStopStopsIt) {
    MotionRotate& empty = Woken<MotionRotate>();
    empty.StartMotion();
    Quarters(4);
    EXPECT_EQ(GetTransform().Rotation(), engine::Quaternion::Identity());

    object = SceneObject::Create("Turning");
    MotionRotate& turning =
        Woken<MotionRotate>([](MotionRotate& m) { m.motions = {{0, {0, 0, 90}, 1, EaseType::Linear}}; });
    Step(2, 4);
    // A restart in the middle of a step must replace the running chain; if both went on,
    // StopMotion could end one while the other kept turning the object.
    turning.StartMotion(); // restarted mid-step: the running chain does not escape Stop
    Quarters(1);
    turning.StopMotion();
    float stopped = GetTransform().EulerAngles().z;
    Quarters(4);
    EXPECT_EQ(GetTransform().EulerAngles().z, stopped);
}

// The object is moved while no shake runs, so a Stop that always restored a remembered place would
// pull it away from (3, 0, 0). A running shake does return there, both when it is cut short and
// when it ends by itself.
TEST_F(MotionComponents, AShakeReturnsWhereItBeganAndAnIdleStopMovesNothing) {
    auto& shake = Woken<MotionShake>([](MotionShake& m) { m.strength = engine::Curve::Linear(0, 1, 1, 1); });
    shake.Stop();
    GetTransform().SetLocalPosition({3, 0, 0});
    shake.Stop();
    EXPECT_EQ(GetTransform().LocalPosition(), Vector3(3, 0, 0)) << "idle: left alone";

    shake.Shake(1.0f, 1.0f);
    Step(10);
    EXPECT_NE(GetTransform().LocalPosition(), Vector3(3, 0, 0));
    shake.Shake(0.0f, 1.0f); // stops the running shake and starts none
    EXPECT_EQ(GetTransform().LocalPosition(), Vector3(3, 0, 0));
    Step(10);
    EXPECT_EQ(GetTransform().LocalPosition(), Vector3(3, 0, 0)) << "no jump escaped the stop";

    shake.Shake(ShakeParameters{});
    Step(30);
    EXPECT_EQ(GetTransform().LocalPosition(), Vector3(3, 0, 0)) << "ends where it began";
}

// At 20 frames a second a jump of 0.1 s lasts two frames, so stopping after one to six frames
// covers stops within a jump and stops at the change from one jump to the next. The two frames
// after the stop leave time for a whole jump to show.
TEST_F(MotionComponents, NoJumpOfAShakeRunsOnAfterItsStop) {
    auto& shake = Woken<MotionShake>([](MotionShake& m) {
        m.strength = engine::Curve::Linear(0, 1, 1, 1);
        m.startInterShakeDuration = m.endInterShakeDuration = 0.1f; // two frames a jump
    });
    for (int frames = 1; frames <= 6; ++frames) { // one of these stops just as a jump replaces the one before
        shake.Shake(1.0f, 1.0f);
        Step(frames, 20);
        shake.Stop();
        Step(2, 20);
        EXPECT_EQ(GetTransform().LocalPosition(), Vector3::Zero()) << "stopped after " << frames << " frames";
    }
}

// In a quarter second the object moves 0.25 towards a target 1.9 away, half as much at 3.5, and
// not at all from 5 on. At 0.1 a step of 0.25 would carry it past, so it lands on the target
// instead.
TEST_F(MotionComponents, AnAttractionWeighsByDistanceAndLandsOnTheTarget) {
    SceneObject& target = SceneObject::Create("Magnet");
    struct Case {
        float distance;
        // Where the object, starting from the origin, stands on x after that quarter second.
        float pulled;
    };
    const Case cases[] = {{5.0f, 0.0f}, {6.0f, 0.0f}, {1.9f, 0.25f}, {3.5f, 0.125f}, {0.1f, 0.1f}};
    for (const Case& c : cases) {
        object = SceneObject::Create("Attracted");
        target.GetTransform().SetPosition({c.distance, 0, 0});
        Woken<MotionAttract>([&](MotionAttract& m) { m.targetTransform = target.GetTransform(); });
        Quarters(1);
        EXPECT_NEAR(Position().x, c.pulled, 1e-5f) << "at " << c.distance;
    }
}

// At factor 1 and 0 the transform is a plain copy, scale included. A factor between them would
// need a blend of world scales: position still blends to (2, 1, 0), but the component sets its own
// scale mode to None and warns once.
TEST_F(MotionComponents, ALerpCopiesASourceAtTheEndsOfItsFactorAndRefusesAWorldScaleBlend) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    a.GetTransform().SetPosition({0, 0, 0});
    b.GetTransform().SetPosition({4, 2, 0});
    b.GetTransform().SetLocalScale({2, 2, 2});
    auto& lerp = Woken<TransformLerp>([&](TransformLerp& l) {
        l.sourceA = a.GetTransform();
        l.sourceB = b.GetTransform();
        l.factor = 1;
    });
    Step();
    EXPECT_EQ(Position(), Vector3(4, 2, 0));
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(2, 2, 2));
    lerp.factor = 0;
    Step();
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    lerp.factor = 0.5f;
    Step();
    EXPECT_EQ(Position(), Vector3(2, 1, 0));
    EXPECT_EQ(lerp.scale, LerpSpace::None);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
}

// Half way along a flat 4 units the ground point is x = 2, and the height of 2 is added there in
// full. The end is followed while the jump runs, so moving it to 8 in mid-air changes where the
// object lands.
TEST_F(MotionComponents, AJumpArcsOverItsGroundLineAndLandsOnAMovingEnd) {
    SceneObject& landing = SceneObject::Create("Landing");
    landing.GetTransform().SetPosition({4, 0, 0});
    auto& jumper = object->AddComponent<Jumper>();
    SceneObject& thrown = SceneObject::Create("Thrown");
    jumper.StartRoutine(TransformCoroutineExtensions::JumpPositionToCoroutine(thrown.GetTransform(), 1.0f, {},
                                                                              Vector3::Zero(), landing.GetTransform(),
                                                                              Vector3::Zero(), 2.0f, EaseType::Linear));
    Quarters(2);
    ExpectNear(thrown.GetTransform().Position(), {2, 2, 0});
    landing.GetTransform().SetPosition({8, 0, 0});
    Quarters(2);
    EXPECT_EQ(thrown.GetTransform().Position(), Vector3(8, 0, 0));
}

TEST_F(MotionComponents, UnloadingASceneInTheMiddleOfEveryMotionIsSilent) {
    engine::Scene& level = engine::World::CreateScene("Level");
    engine::World::SetActiveScene(level);
    // Created after Level became the active scene, so that the unload takes this object and its
    // three motions with it.
    object = SceneObject::Create("Moving");
    Woken<MotionTranslate>();
    Woken<MotionRotate>([](MotionRotate& m) { m.motions = {{0.1f, {0, 45, 0}, 0.5f, EaseType::Linear}}; });
    Woken<MotionShake>([](MotionShake& m) { m.strength = engine::Curve::Linear(0, 1, 1, 1); }).Shake(2.0f, 1.0f);
    Quarters(1);
    engine::World::UnloadScene(level);
    // Two seconds more would let a leftover pass or jump touch the destroyed transform and show up
    // in the log.
    Quarters(8);
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
}

} // namespace
} // namespace octolane
