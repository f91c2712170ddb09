#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "games/mirlow/city/crossroad.h"
#include "games/mirlow/fare/game_state_machine.h"
#include "games/mirlow/fare/parking_spot.h"
#include "games/mirlow/taxi/player_car.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float SameRoad = 4.0f;         ///< Units off a road's centre line that still count as on it.
constexpr float ThroughCrossroad = 3.0f; ///< Units from a crossroad's centre at which the next leg begins.
constexpr float Coasting = 2.5f;         ///< The taxi's slow-down, a second: it coasts speed / this far.
constexpr float InLane = 0.6f;      ///< How far from the road's middle to the bay's the taxi stops: the kerb's side
                                    ///< of the bay is left clear, and the taxi still stands in the bay's zone.
constexpr float LineUp = 6.0f;      ///< Units past the last crossroad at which the taxi is lined up for the bay.
constexpr float DragPixels = 60.0f; ///< How far a finger drags to steer: past the stick's full length.
constexpr double FareSeconds = 90;  ///< Game seconds in which a level must be won.
constexpr double DrivingLooksPerSecond = 20; ///< How often the driver looks at the road and moves the finger.
constexpr float StuckDistance = 0.5f;        ///< Units the taxi covers, at the least, while it is driven freely.
constexpr double StuckSeconds = 1.5;         ///< Game seconds held within that distance that tell it is caught.
constexpr double BackOffSeconds = 1;         ///< Game seconds of driving back the way it came.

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
        std::vector<Vector3> route;
        for (MRW_Crossroad* at = cameFrom.contains(goal) ? goal : nullptr; at; at = cameFrom[at])
            route.insert(route.begin(), Flat(at->GetTransform().Position()));
        if (route.empty()) return {to};
        for (Vector3 point : Approach(route.back(), to))
            route.push_back(point);
        return route;
    }

    /// From the last crossroad into the bay as a player drives it: out of the crossroad onto the bay's lane, then
    /// along the lane to a stop in the bay's half toward the road's middle. Heading straight for the bay's middle
    /// from the crossroad cuts the corner of the kerb block beside the bay.
    static std::vector<Vector3> Approach(Vector3 crossroad, Vector3 bay) {
        const bool alongZ = std::abs(bay.x - crossroad.x) < SameRoad;
        const Vector3 middle = alongZ ? Vector3{crossroad.x, 0, bay.z} : Vector3{bay.x, 0, crossroad.z};
        const Vector3 stop = Vector3::Lerp(middle, bay, InLane);
        const Vector3 along = Flat(middle - crossroad);
        if (along.Magnitude() < LineUp + ThroughCrossroad) return {stop};
        const Vector3 lane = stop - middle;
        return {crossroad + along.Normalized() * LineUp + lane, stop};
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
        Stuck stuck{.looksToTell = Looks(StuckSeconds)};
        for (int look = 0; look < Looks(seconds); ++look) {
            // The zone goes out when the stop is taken and may glow at the next spot before the next look.
            if (!target->Object().ActiveInHierarchy() || Flat(target->GetTransform().Position()) != goal) return true;
            Vector3 at = TaxiAt();
            while (leg + 1 < route.size() && Vector3::Distance(at, route[leg]) < ThroughCrossroad)
                ++leg;
            bool last = leg + 1 == route.size();
            float distance = Vector3::Distance(at, route[leg]);
            if (stuck.StillAt(at, pressed)) {
                // Caught on a kerb or a car: back off the way the taxi came, then try again.
                Vector3 cameFrom = leg > 0 ? route[leg - 1] : at * 2 - route[leg];
                for (int i = 0; i < Looks(BackOffSeconds); ++i) {
                    Steer(cameFrom - TaxiAt());
                    Drive();
                }
            } else if (last && distance < TaxiSpeed() / Coasting + 0.5f) {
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

    /// Tells a taxi held on the spot while the finger drives it.
    struct Stuck {
        int looksToTell = 0; ///< Looks held within StuckDistance that tell it is caught.
        Vector3 from;        ///< Where the taxi last moved from.
        int looks = 0;       ///< Looks since, with the finger down.

        bool StillAt(Vector3 at, bool driving) {
            if (!driving || Vector3::Distance(at, from) > StuckDistance) {
                from = at;
                looks = 0;
                return false;
            }
            if (++looks < looksToTell) return false;
            looks = 0;
            return true;
        }
    };

    /// Screen frames in one look at the road: a player steers a few times a second, the game runs at the screen's
    /// rate.
    int FramesALook() const {
        return std::max(1, static_cast<int>(std::lround(FramesPerSecond / DrivingLooksPerSecond)));
    }
    int Looks(double seconds) const { return static_cast<int>(seconds * FramesPerSecond / FramesALook()); }
    /// Runs the frames of one look.
    void Drive() { Step(FramesALook(), FramesPerSecond); }
    /// Drives until the condition holds; false when it did not within the game seconds given.
    bool DriveUntil(const std::function<bool()>& condition, double seconds) {
        for (int look = 0; look < Looks(seconds); ++look) {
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
        const double started = engine::Time::Elapsed();
        Shoot("start-" + std::to_string(i + 1));
        // Each client is picked up and set down; a city of several clients wins after the last one's thanks.
        int stops = 0;
        while (State() != GameState::Won) {
            ASSERT_TRUE(DriveUntil([&] { return Zone() != nullptr || State() == GameState::Won; }, 10))
                << (stops % 2 == 0 ? "no client called" : "no destination was named");
            if (State() == GameState::Won) break;
            if (stops == 1) Shoot("middle-" + std::to_string(i + 1));
            ASSERT_TRUE(DriveIntoZone(FareSeconds))
                << (stops % 2 == 0 ? "the client was never picked up" : "the client was never set down");
            if (++stops % 2 == 0) LetGo();
        }
        EXPECT_GE(stops, 2);
        EXPECT_EQ(stops % 2, 0) << "won with a client still in the taxi";
        fmt::print("{}: {:.1f} game seconds\n", cities[i], engine::Time::Elapsed() - started);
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
