#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "games/fenwix/acceleration_controller.h"
#include "games/fenwix/player_collision_handler.h"
#include "games/fenwix/reactor.h"
#include "physics/modules/vehicle_activate_on_start_playing.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Plays the booster game from its start-up scene by pointer alone: a hold that never lets go, and a sideways drag
/// that lines the car up with each booster ahead, or steers it past them.
class FenwixDriver : public GameDriver {
protected:
    static constexpr Vector2 Thumb{0.5f, 0.3f};
    static constexpr float WorldUnitsPerViewportUnit = 16 * 540.0f / 960.0f; ///< The car's strafe for a drag.
    static constexpr float FingerSpeed = 0.6f;                               ///< Viewport units a second.
    static constexpr float MissBy = 4.5f;                                    ///< World units beside a booster.
    static constexpr double RunSeconds = 60;
    static constexpr double ShortestRun = 20; ///< Game seconds from the tap to the landing, at the least.

    Vector3 CarPosition() const { return Find<FNX_PlayerCollisionHandler>()->GetTransform().Position(); }

    /// The x at which the car takes, or misses, the nearest booster still ahead; past the last, the line it had.
    float LineFor(bool takeBoosters, float line) const {
        float carZ = CarPosition().z;
        const FNX_Reactor* next = nullptr;
        for (FNX_Reactor* booster : engine::World::FindObjectsOfType<FNX_Reactor>()) {
            float z = booster->GetTransform().Position().z;
            if (z > carZ && (!next || z < next->GetTransform().Position().z)) next = booster;
        }
        if (!next) return line;
        float x = next->GetTransform().Position().x;
        if (takeBoosters) return x;
        return x <= 0 ? x + MissBy : x - MissBy;
    }

    /// Holds from the start to the end of the run, steering onto each booster's line or off it; the state it ended in.
    GameState Run(bool takeBoosters) {
        Vector2 finger = Thumb;
        Press(finger);
        Play(0.05);
        finger.x += 0.002f;
        MoveTo(finger);
        Play(0.05);
        const float pressX = finger.x;
        const float startX = CarPosition().x;
        float line = startX;
        const float fingerStep = FingerSpeed / static_cast<float>(FramesPerSecond);
        PlayUntil(
            [&] {
                if (State() != GameState::Playing) return true;
                line = LineFor(takeBoosters, line);
                float wanted = pressX + (line - startX) / WorldUnitsPerViewportUnit;
                finger = Vector2::MoveTowards(finger, {wanted, finger.y}, fingerStep);
                MoveTo(finger);
                return false;
            },
            RunSeconds);
        Release();
        return State();
    }

    int Collected() const { return Find<FNX_PlayerCollisionHandler>()->collectedReactors; }
};

TEST_F(FenwixDriver, FallsShortWithoutBoostersThenClearsEveryCanyonWithThem) {
    Start("fenwix");
    GiveConsent();
    StartLevel();
    const engine::SceneObject& car = Find<FNX_PlayerCollisionHandler>()->Object();
    ASSERT_EQ(car.GetComponents<VehicleAccelerationICM>().size(), 1u) << "one module drives the car";
    EXPECT_EQ(car.GetComponent<VehicleActivateOnStartPlaying>()->accelerationController.Get(),
              car.GetComponent<FNX_AccelerationController>());
    Shoot("level-1-start");
    EXPECT_EQ(Run(false), GameState::Lost) << "a car that misses the boosters falls short";
    EXPECT_EQ(Collected(), 0);
    Shoot("level-1-fell");
    Retry();

    for (const char* level : {"Level 1", "Level 2", "Level 3"}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(LevelName(), level);
        StartLevel();
        Shoot("start");
        int boosters = static_cast<int>(engine::World::FindObjectsOfType<FNX_Reactor>().size());
        const double started = engine::Time::Elapsed();
        ASSERT_EQ(Run(true), GameState::Won) << "the boosted car did not land";
        EXPECT_GT(engine::Time::Elapsed() - started, ShortestRun) << "a level is a run-up, not a dash";
        EXPECT_EQ(Collected(), boosters);
        Shoot("landed");
        ClaimAndContinue();
    }
    EXPECT_EQ(LevelIndex(), 3);
}

} // namespace
} // namespace octolane::testing
