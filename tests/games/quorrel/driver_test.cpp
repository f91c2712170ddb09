#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "games/quorrel/criminal_car.h"
#include "input/controllers/vstick_input_controller.h"
#include "physics/vehicles/arcade_drivers.h"
#include "physics/vehicles/arcade_vehicle_controller.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;

/// Plays the chase from its start-up scene by dragging alone, following the black car's streets as a player
/// follows it on screen.
class QuorrelDriver : public GameDriver {
protected:
    static constexpr Vector2 StickCentre{0.5f, 0.35f};
    static constexpr float Stroke = 0.008f;  ///< Viewport units a frame while the thumb turns the stick.
    static constexpr float Aligned = 0.985f; ///< Cosine under which the stick needs turning.
    static constexpr float Margin = 0.1f;    ///< Viewport units from the screen's edge at which the thumb lifts.
    static constexpr double ChaseSeconds = 70;
    static constexpr float CornerReach = 3; ///< World units from a corner at which the chaser turns for the next.
    static constexpr float LookAhead = 12;  ///< World units ahead along the street at which the chaser aims.

    /// The two cars of the level being played, found once a level: a player knows them at a glance.
    struct Cars {
        engine::Ref<ArcadeVehicleControllerFollowWaypointPath> fugitive;
        engine::Ref<engine::Transform> chaser;
        engine::Ref<VStickInputController> stick;

        engine::Vector3 Fugitive() const { return fugitive->controller->rigidbody->Position(); }
        engine::Vector3 Chaser() const { return chaser->Position(); }
    };

    Cars FindCars() const {
        engine::SceneObject& chaser = *engine::World::FindScene(LevelName())->Find("Chaser");
        return {Find<QRL_CriminalCar>()->controllerFollowWaypointPath, chaser.GetTransform(),
                chaser.GetComponent<VStickInputController>()};
    }

    /// Where a player heads: along the middle of the streets of the fugitive's route, where it swerves round what
    /// is in the way, and straight at it once it is near on the same stretch.
    static engine::Vector3 Heading(const Cars& cars, size_t& leg, engine::Vector3 start) {
        const std::vector<engine::Vector3>& route = cars.fugitive->waypoints->PathPoints();
        engine::Vector3 chaser = Flat(cars.Chaser());
        if (engine::Vector3::Distance(Flat(route[leg]), chaser) < CornerReach && leg + 1 < route.size()) ++leg;
        engine::Vector3 from = Flat(leg == 0 ? start : route[leg - 1]);
        engine::Vector3 to = Flat(route[leg]);
        engine::Vector3 along = (to - from).Normalized();
        float reached = engine::Vector3::Dot(chaser - from, along);
        engine::Vector3 ahead = from + along * std::min(engine::Vector3::Distance(from, to), reached + LookAhead);
        bool sameStretch = static_cast<int>(leg) >= cars.fugitive->currentWaypointIndex;
        bool near = engine::Vector3::Distance(Flat(cars.Fugitive()), chaser) < LookAhead;
        return sameStretch && near ? cars.Fugitive() : ahead;
    }
    static engine::Vector3 Flat(engine::Vector3 point) { return {point.x, 0, point.z}; }

    /// Steers toward where the chaser should head until the run ends, as a thumb does on a stick that follows it:
    /// a short stroke the new way whenever the heading changes, and a fresh touch when the thumb nears the edge.
    /// Whether it was won.
    bool Chase() {
        const Cars cars = FindCars();
        const engine::Vector3 start = cars.Chaser();
        Vector2 finger = StickCentre;
        size_t leg = 0;
        Press(finger);
        Play(0.05);
        bool ended = PlayUntil(
            [&] {
                if (State() != GameState::Playing) return true;
                Frame(cars);
                Vector2 wanted = (ViewportOf(Heading(cars, leg, start)) - ViewportOf(cars.Chaser())).Normalized();
                if (cars.stick->Value() >= 1 && Vector2::Dot(cars.stick->Direction().Normalized(), wanted) > Aligned)
                    return false;
                Vector2 next = finger + wanted * Stroke;
                if (next.x < Margin || next.x > 1 - Margin || next.y < Margin || next.y > 1 - Margin) {
                    Release();
                    Play(0.05);
                    next = StickCentre;
                    Press(next);
                } else {
                    MoveTo(next);
                }
                finger = next;
                return false;
            },
            ChaseSeconds);
        Release();
        return ended && State() == GameState::Won;
    }

    /// Widens the framing to where the chaser is seen now.
    void Frame(const Cars& cars) {
        Vector2 seen = ViewportOf(cars.Chaser());
        framing.first = {std::min(framing.first.x, seen.x), std::min(framing.first.y, seen.y)};
        framing.second = {std::max(framing.second.x, seen.x), std::max(framing.second.y, seen.y)};
    }

    /// The lowest and highest viewport point at which the chaser has been seen.
    std::pair<Vector2, Vector2> framing{{1, 1}, {0, 0}};
};

TEST_F(QuorrelDriver, LetsTheFugitiveGetAwayOnceThenCatchesItOnEveryStreet) {
    Start("quorrel");
    GiveConsent();
    StartLevel();
    Shoot("level-1-start");
    const Cars cars = FindCars();
    engine::Vector3 start = cars.Fugitive();
    Play(10);
    EXPECT_GT(engine::Vector3::Distance(cars.Fugitive(), start), 60) << "the fugitive flees on its own";
    ASSERT_TRUE(PlayUntilState(GameState::Lost, 40)) << "left alone, the fugitive gets away";
    Shoot("level-1-escaped");
    Retry();

    for (const char* level : {"Level 1", "Level 2", "Level 3"}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(LevelName(), level);
        StartLevel();
        Shoot("start");
        ASSERT_TRUE(Chase()) << "the chaser never caught the fugitive";
        Shoot("caught");
        ClaimAndContinue();
    }
    EXPECT_EQ(LevelIndex(), 3);
    EXPECT_EQ(LevelName(), "Level 2") << "the streets after the first cycle";
}

/// A screen's size in pixels.
struct Screen {
    int width;
    int height;
};

class QuorrelFraming : public QuorrelDriver, public ::testing::WithParamInterface<Screen> {
protected:
    static constexpr double WaitSeconds = 2; ///< A slow start, while the fugitive pulls away.
};

// The camera keeps the chaser in the lower middle, with the street ahead above it, on a tall phone, a narrow one
// and a landscape screen, also while the fugitive pulls away.
TEST_P(QuorrelFraming, KeepsTheChaserInTheLowerMiddle) {
    Start("quorrel", GetParam().width, GetParam().height);
    GiveConsent();
    StartLevel();
    const Cars cars = FindCars();
    PlayUntil(
        [&] {
            Frame(cars);
            return false;
        },
        WaitSeconds);
    ASSERT_TRUE(Chase());
    EXPECT_GT(framing.first.y, 0.2f) << "never near the bottom edge";
    EXPECT_LT(framing.second.y, 0.6f) << "never high on the screen, with little street ahead";
    EXPECT_GT(framing.first.x, 0.15f);
    EXPECT_LT(framing.second.x, 0.85f);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuorrelFraming,
                         ::testing::Values(Screen{540, 960}, Screen{360, 840}, Screen{1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace octolane::testing
