#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "games/mirlow/crossroad.h"
#include "games/mirlow/game_state_machine.h"
#include "games/mirlow/parking_spot.h"
#include "games/mirlow/player_car.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float SameRoad = 4.0f;         ///< Units off a road's centre line that still count as on it.
constexpr float ThroughCrossroad = 3.0f; ///< Units from a crossroad's centre at which the next leg begins.
constexpr float Coasting = 2.5f;         ///< The taxi's slow-down, a second: it coasts speed / this far.
constexpr float DragPixels = 60.0f;      ///< How far a finger drags to steer: past the stick's full length.
constexpr double FareSeconds = 90;       ///< Game seconds in which a level must be won.
constexpr double DrivingFramesPerSecond = 20;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

/// A player who drives the taxi along the streets to wherever the zone glows, by dragging alone.
class MirlowDriver : public GameDriver {
protected:
    MRW_PlayerCar& Taxi() { return *MRW_PlayerCar::Instance(); }
    Vector3 TaxiAt() { return Flat(Taxi().graphic->Position()); }
    float TaxiSpeed() { return Taxi().controller->rigidbody->Velocity().Magnitude(); }

    /// The zone when it is shown, else nullptr.
    MRW_ParkingSpot* Zone() {
        MRW_GameStateMachine* fare = MRW_GameStateMachine::Instance();
        if (!fare || !fare->parkingSpot || !fare->parkingSpot->Object().ActiveInHierarchy()) return nullptr;
        return fare->parkingSpot.Get();
    }

    /// The nearest crossroad at an end of the street that the point is on.
    MRW_Crossroad* EndOfStreet(Vector3 point) {
        MRW_Crossroad* nearest = nullptr;
        float best = 0;
        for (MRW_Crossroad* crossroad : engine::World::FindObjectsOfType<MRW_Crossroad>()) {
            Vector3 at = Flat(crossroad->GetTransform().Position());
            bool onStreet = std::abs(at.x - point.x) < SameRoad || std::abs(at.z - point.z) < SameRoad;
            float distance = Vector3::Distance(at, point);
            if (onStreet && (!nearest || distance < best)) {
                nearest = crossroad;
                best = distance;
            }
        }
        return nearest;
    }

    /// The crossroads to drive through, fewest first, from the street of one point to the street of the other.
    std::vector<Vector3> Route(Vector3 from, Vector3 to) {
        MRW_Crossroad* start = EndOfStreet(from);
        MRW_Crossroad* goal = EndOfStreet(to);
        std::map<MRW_Crossroad*, MRW_Crossroad*> cameFrom{{start, nullptr}};
        std::deque<MRW_Crossroad*> open{start};
        while (!open.empty() && !cameFrom.contains(goal)) {
            MRW_Crossroad* here = open.front();
            open.pop_front();
            for (const auto& next : here->connectedCrossroads)
                if (next && !cameFrom.contains(next.Get())) {
                    cameFrom[next.Get()] = here;
                    open.push_back(next.Get());
                }
        }
        std::vector<Vector3> route{to};
        for (MRW_Crossroad* at = cameFrom.contains(goal) ? goal : nullptr; at; at = cameFrom[at])
            route.insert(route.begin(), Flat(at->GetTransform().Position()));
        return route;
    }

    /// Presses in the middle and drags the way the taxi should head; a new heading lifts the finger first.
    void Steer(Vector3 heading) {
        Vector3 way = Flat(heading).Normalized();
        if (pressed && Vector3::Angle(way, steering) < 15) return;
        if (pressed) Release();
        Drive();
        Vector2 middle{0.5f, 0.4f};
        Press(middle);
        Drive();
        for (int i = 1; i <= 2; ++i) {
            float pixels = DragPixels * static_cast<float>(i) / 2;
            MoveTo({middle.x + way.x * pixels / 540, middle.y + way.z * pixels / 960});
            Drive();
        }
        pressed = true;
        steering = way;
    }

    void LetGo() {
        if (pressed) Release();
        pressed = false;
    }

    /// Drives to the zone where it glows now and stops in it; false when the zone did not take the stop in time.
    bool DriveIntoZone(double seconds) {
        MRW_ParkingSpot* zone = Zone();
        if (!zone) return false;
        engine::Ref<MRW_ParkingSpot> target = *zone;
        Vector3 goal = Flat(zone->GetTransform().Position());
        std::vector<Vector3> route = Route(TaxiAt(), goal);
        size_t leg = 0;
        for (int frame = 0; frame < seconds * DrivingFramesPerSecond; ++frame) {
            if (!target->Object().ActiveInHierarchy()) return true;
            Vector3 at = TaxiAt();
            while (leg + 1 < route.size() && Vector3::Distance(at, route[leg]) < ThroughCrossroad)
                ++leg;
            bool last = leg + 1 == route.size();
            float distance = Vector3::Distance(at, route[leg]);
            if (last && distance < TaxiSpeed() / Coasting + 0.5f) {
                LetGo();
                // Come to rest short of the middle, or coasted past it: a new push.
                if (TaxiSpeed() < 0.5f && distance > 1.2f) Steer(route[leg] - at);
            } else {
                Steer(route[leg] - at);
            }
            Drive();
        }
        return false;
    }

    /// Runs a frame of the driving, at a third of the screen's rate: the physics keeps its own steps.
    void Drive() { Step(1, DrivingFramesPerSecond); }
    /// Runs driving frames until the condition holds; false when it did not within the game seconds given.
    bool DriveUntil(const std::function<bool()>& condition, double seconds) {
        for (int frame = 0; frame < seconds * DrivingFramesPerSecond; ++frame) {
            if (condition()) return true;
            Drive();
        }
        return condition();
    }

    bool pressed = false;
    Vector3 steering;
};

TEST_F(MirlowDriver, FromConsentAPlayerWinsEveryCityAndComesBackToTheStoredOne) {
    Start("mirlow");
    GiveConsent();
    const std::vector<std::string> cities{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 3"};
    for (size_t i = 0; i < cities.size(); ++i) {
        SCOPED_TRACE(cities[i]);
        ASSERT_EQ(LevelIndex(), static_cast<int>(i));
        ASSERT_EQ(LevelName(), cities[i]);
        StartLevel();
        Shoot("start-" + std::to_string(i + 1));
        ASSERT_TRUE(DriveUntil([&] { return Zone() != nullptr; }, 10)) << "no client called";
        ASSERT_TRUE(DriveIntoZone(FareSeconds)) << "the client was never picked up";
        ASSERT_TRUE(DriveUntil([&] { return Zone() != nullptr; }, 5)) << "no destination was named";
        Shoot("middle-" + std::to_string(i + 1));
        ASSERT_TRUE(DriveIntoZone(FareSeconds)) << "the client was never set down";
        LetGo();
        ASSERT_TRUE(DriveUntil([&] { return State() == GameState::Won; }, 10));
        Shoot("end-" + std::to_string(i + 1));
        ClaimAndContinue();
    }
    EXPECT_EQ(LevelIndex(), 6);

    Reopen();
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, 30)) << "the stored level waits for a touch, with no consent asked";
    EXPECT_EQ(LevelName(), "Level 4") << "the cycle goes on where it was left";
}

} // namespace
} // namespace octolane::testing
