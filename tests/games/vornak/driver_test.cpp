#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "flow/counters/persistent_int_counter.h"
#include "games/vornak/car/player_car.h"
#include "games/vornak/level/pickups.h"
#include "games/vornak/level/scene_motions.h"
#include "games/vornak/run/game_run_state_machine.h"
#include "games/vornak/traffic/traffic_vehicle.h"
#include "physics/modules/deprecated_vehicle_steering_controller.h"
#include "support/game_driver.h"
#include "tracks/building/track_block.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float LookAhead = 7;                               ///< Units ahead of the car that it steers toward.
constexpr float ObstacleRange = 16;                          ///< Units ahead in which traffic and barriers are avoided.
constexpr float PassingGap = 2.9f;                           ///< Lateral units between the car and what it passes.
constexpr float RoadHalfWidth = 2.8f;                        ///< How far from the middle the car may aim.
constexpr float DegreesPerViewportX = 150 * 540.0f / 960.0f; ///< The steering's turn for a drag across the screen.
constexpr float PointerHome = 0.5f;
constexpr float PointerHeight = 0.3f;
constexpr double DrivingFramesPerSecond = 30; ///< Coarser than the game's frames: the car and its steps are the same.

/// Plays the nitro game by the pointer alone: it holds to drive along the middle of the causeway, drags to steer
/// round bends, barriers and traffic and toward the pickups, and taps the prompts.
class VornakDriver : public GameDriver {
protected:
    /// What the driver watches on the level it plays, looked up once as play starts.
    struct Sight {
        engine::Ref<VNK_PlayerCar> car;
        engine::Ref<VNK_GameRunStateMachine> run;
        engine::Ref<deprecated_VehicleSteeringController> steering;
        std::vector<std::pair<Vector3, Vector3>> spans;        ///< Each block's start and end, in road order.
        std::vector<engine::Ref<engine::Transform>> obstacles; ///< Traffic cars.
        std::vector<engine::Ref<engine::Transform>> barriers;
        std::vector<engine::Ref<engine::Transform>> pickups;
    };

    void LookAtTheLevel() {
        sight = {};
        sight.car = Find<VNK_PlayerCar>();
        sight.run = Find<VNK_GameRunStateMachine>();
        sight.steering = Find<deprecated_VehicleSteeringController>();
        for (TrackBlock* block : engine::World::FindObjectsOfType<TrackBlock>())
            sight.spans.emplace_back(block->Start()->Position(), block->End()->Position());
        std::sort(sight.spans.begin(), sight.spans.end(), [](auto& a, auto& b) { return a.first.z < b.first.z; });
        for (auto* traffic : engine::World::FindObjectsOfType<VNK_TrafficVehicleController>())
            sight.obstacles.emplace_back(traffic->GetTransform());
        for (auto* barrier : engine::World::FindObjectsOfType<StartMotionOnGameStart>())
            sight.barriers.emplace_back(barrier->GetTransform());
        for (auto* ball : engine::World::FindObjectsOfType<VNK_NitroBall>())
            sight.pickups.emplace_back(ball->GetTransform());
        for (auto* gem : engine::World::FindObjectsOfType<VNK_Gem>())
            sight.pickups.emplace_back(gem->GetTransform());
    }

    VNK_GameRunState RunState() const { return sight.run ? sight.run->State() : VNK_GameRunState::None; }
    int Total() const { return Find<PersistentIntCounter>()->Value(); }
    int RunGems() const {
        for (IntCounter* counter : engine::World::FindObjectsOfType<IntCounter>())
            if (counter->Object().Name() == "Run Gems") return counter->Value();
        return -1;
    }
    Vector3 CarPosition() const { return sight.car->GetTransform().Position(); }

    /// The middle of the road a distance ahead of the point, from the chain of the level's blocks.
    Vector3 RoadAhead(Vector3 from, float distance) const {
        float z = from.z + distance;
        for (const auto& [start, end] : sight.spans) {
            if (z < start.z || z > end.z) continue;
            float t = (z - start.z) / std::max(end.z - start.z, 0.001f);
            // A bend is a pad, a slant and a pad: it keeps to its start until a fifth of the way and to its end
            // from four fifths.
            float slant = std::clamp((t - 0.2f) / 0.6f, 0.0f, 1.0f);
            return {start.x + (end.x - start.x) * slant, 0, z};
        }
        return {sight.spans.empty() ? 0 : sight.spans.back().second.x, 0, z};
    }

    /// The lateral place to aim at: the far side from a barrier ahead, past the nearest traffic car, else the nearest
    /// pickup ahead, else the middle.
    float AimX(Vector3 car, Vector3 road) const {
        for (const auto& barrier : sight.barriers) {
            Vector3 at = barrier->Position();
            if (at.z > car.z - 1 && at.z < car.z + ObstacleRange) return road.x + (at.x > road.x ? -1.0f : 1.0f) * 2.2f;
        }
        std::optional<Vector3> nearest;
        for (const auto& obstacle : sight.obstacles) {
            Vector3 at = obstacle->Position();
            bool ahead = at.z > car.z - 1 && at.z < car.z + ObstacleRange;
            if (ahead && std::abs(at.x - car.x) < PassingGap && (!nearest || at.z < nearest->z)) nearest = at;
        }
        if (nearest) {
            float side = nearest->x > road.x ? -1.0f : 1.0f;
            return std::clamp(nearest->x + side * PassingGap, road.x - RoadHalfWidth, road.x + RoadHalfWidth);
        }
        float best = std::numeric_limits<float>::max();
        float aim = road.x;
        for (const auto& pickup : sight.pickups) {
            if (!pickup) continue;
            Vector3 at = pickup->Position();
            float ahead = at.z - car.z;
            if (ahead < 2 || ahead > 14 || std::abs(at.x - road.x) > RoadHalfWidth || ahead >= best) continue;
            best = ahead;
            aim = at.x;
        }
        return aim;
    }

    /// One frame of driving: hold or let go, and drag toward the heading wanted.
    void DriveOneFrame() {
        Vector3 car = CarPosition();
        Vector3 road = RoadAhead(car, LookAhead);
        float aim = AimX(car, road);
        float wanted = std::atan2(aim - car.x, LookAhead) * 180 / 3.14159265f;
        float held = sight.steering->steeringDrag.targetAngle;
        float nextX = pointerX + (wanted - held) / DegreesPerViewportX;
        if (!pressed || nextX < 0.03f || nextX > 0.97f) {
            if (pressed) Release();
            pointerX = PointerHome;
            Press({pointerX, PointerHeight});
            pressed = true;
            Step(1, DrivingFramesPerSecond);
            return;
        }
        pointerX = nextX;
        MoveTo({pointerX, PointerHeight});
        Step(1, DrivingFramesPerSecond);
    }

    void LetGo() {
        if (pressed) Release();
        pressed = false;
    }

    /// Drives from the start of play to the win, tapping the first level's burst prompt; false when the level was
    /// lost or took too long.
    bool DriveToTheWin(double seconds = 90) {
        StartLevel();
        LookAtTheLevel();
        for (int frame = 0; frame < seconds * DrivingFramesPerSecond; ++frame) {
            if (State() == GameState::Won) break;
            if (State() == GameState::Lost) return LetGo(), false;
            if (RunState() == VNK_GameRunState::NitroCollectEnded) {
                LetGo();
                Play(1.3);
                TapOn("Burst Prompt/Panel/Button");
                continue;
            }
            DriveOneFrame();
        }
        LetGo();
        return State() == GameState::Won;
    }

    Sight sight;
    bool pressed = false;
    float pointerX = PointerHome;
};

TEST_F(VornakDriver, WinsEveryLevelLosesOnceToTheSeaAndKeepsTheGemsItClaimed) {
    Start("vornak");
    GiveConsent();
    int total = Total();
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(LevelName());
        if (level == 1) {
            StartLevel();
            Press({0.5f, PointerHeight});
            ASSERT_TRUE(PlayUntilState(GameState::Lost, 40)) << "driving straight on leaves the road at a bend";
            Release();
            Retry();
            EXPECT_EQ(Total(), total) << "a lost run pays nothing";
        }
        ASSERT_TRUE(DriveToTheWin()) << "level " << level << " was not won";
        int earned = RunGems();
        EXPECT_GT(earned, 5) << "the gem run pays";
        bool doubled = level % 2 == 0;
        ClaimAndContinue(doubled);

        total += doubled ? 2 * earned : earned;
        EXPECT_EQ(Total(), total);
    }
    EXPECT_EQ(LevelIndex(), 5);
    Reopen();
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, 20));
    EXPECT_EQ(Total(), total) << "the total lasts";
}

} // namespace
} // namespace octolane::testing
