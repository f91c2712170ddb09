#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preference_store.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "flow/levels/level_flow.h"
#include "flow/project/game_project.h"
#include "games/halvoy/level_state_machine.h"
#include "games/halvoy/parking_slot.h"
#include "games/halvoy/player_car.h"
#include "games/halvoy/player_car_parking_behaviour.h"
#include "games/halvoy/player_parking_hud.h"
#include "input/controllers/vstick_input_controller.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector2 PressPoint{0.5f, 0.3f}; ///< Where the thumb goes down, in the viewport.
constexpr float MouthDepth = 5.5f;        ///< Units in front of a slot's middle where the car lines up.

/// Plays the parking game with the pointer alone: it holds a drag and turns it toward where the car must go, as a
/// thumb does, and lets go so that the car coasts to a stop where it should.
class HalvoyDriver : public GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        Start("halvoy");
    }

    static HVY_PlayerCarParkingBehaviour& Parking(HVY_PlayerCar& car) {
        return *car.GetComponent<HVY_PlayerCarParkingBehaviour>();
    }

    /// The car in the player's hands, not yet parked.
    HVY_PlayerCar* DrivenCar() const {
        for (HVY_PlayerCar* car : engine::World::FindObjectsOfType<HVY_PlayerCar>())
            if (car->controller->IsControlledByPlayer() && !Parking(*car).IsParkedOrStopped()) return car;
        return nullptr;
    }

    /// The slots still to fill, nearest to the garage first.
    std::vector<HVY_ParkingSlot*> FreeSlots() const {
        std::vector<HVY_ParkingSlot*> slots;
        for (HVY_ParkingSlot* slot : engine::World::FindObjectsOfType<HVY_ParkingSlot>())
            if (slot->State() != ParkingSlotState::Filled) slots.push_back(slot);
        return slots;
    }

    /// Drives through the points and lets go so as to stop on the last one; false when the car is lost on the way
    /// or out of the player's hands.
    bool DriveThrough(std::vector<Vector3> points, double seconds = 20) {
        if (!PlayUntil([&] { return DrivenCar() != nullptr; }, 3)) return false;
        engine::Ref<HVY_PlayerCar> car(*DrivenCar());
        HVY_PlayerCarParkingBehaviour& parking = Parking(*car);
        VStickInputController& stick = *car->controller->vStickController;
        const float drag = car->controller->controller->slowDownDrag;
        Vector2 pointer = PressPoint;
        Press(pointer);
        size_t next = 0;
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            if (!car || !car->controller->IsControlledByPlayer()) break;
            Vector3 at = parking.rigidbody->Position();
            Vector3 to = points[next] - at;
            to.y = 0;
            float speed = parking.rigidbody->Velocity().Magnitude();
            bool last = next + 1 == points.size();
            if (!last && to.Magnitude() < 1.5f) {
                ++next;
                continue;
            }
            if (last && to.Magnitude() < speed / drag + 0.15f) break;
            Vector2 wanted = ScreenDirection(at, to.Normalized()) *
                             (stick.fullInputViewportDistance * std::clamp(to.Magnitude() / 6, 0.45f, 1.0f));
            Vector2 change = wanted - stick.vStickAccumulatedDelta;
            pointer += {change.x * AspectInverse(), change.y};
            MoveTo(pointer);
            Step(1, FramesPerSecond);
        }
        Release();
        Step(1, FramesPerSecond);
        bool stopped = car && PlayUntil([&] { return !car || !car->controller->controller->isMoving; }, 4);
        return stopped && car && car->controller->IsControlledByPlayer();
    }

    /// Lines up in front of the slot, round what stands in the way, and drives into it; then waits until the car is
    /// parked.
    bool ParkIn(HVY_ParkingSlot& slot) {
        if (!PlayUntil([&] { return DrivenCar() != nullptr; }, 3)) return false;
        const engine::Transform& place = slot.GetTransform();
        Vector3 mouth = place.Position() + place.Forward() * MouthDepth;
        Vector3 from = Parking(*DrivenCar()).rigidbody->Position();
        std::vector<Vector3> route{mouth, place.Position()};
        if (!IsClear(from, mouth)) route.insert(route.begin(), Detour(from, mouth));
        if (!DriveThrough(route)) return false;
        return PlayUntil([&] { return slot.State() == ParkingSlotState::Filled; }, 3);
    }

    /// Whether a car passes from one point to the other without meeting anything that stands on the quay.
    static bool IsClear(Vector3 from, Vector3 to) {
        constexpr float Height = 1.2f; ///< Above the ground, so that the sweep misses the quay but meets the kerbs.
        constexpr float HalfWidth = 1.0f;
        Vector3 a{from.x, Height, from.z}, b{to.x, Height, to.z};
        engine::RaycastHit hit;
        return !engine::Physics::SphereCast(a, HalfWidth, b - a, hit, (b - a).Magnitude(),
                                            engine::Physics::DefaultRaycastLayers, engine::QueryTriggers::Ignore);
    }

    /// A point to one side of the straight way from which both legs are clear, the nearest first.
    static Vector3 Detour(Vector3 from, Vector3 to) {
        Vector3 middle = (from + to) * 0.5f;
        Vector3 side = Vector3::Cross(Vector3::Up(), (to - from).Normalized());
        for (float offset : {4.0f, -4.0f, 7.0f, -7.0f, 10.0f, -10.0f}) {
            Vector3 point = middle + side * offset;
            if (IsClear(from, point) && IsClear(point, to)) return point;
        }
        return middle;
    }

    /// The screen's direction of a world direction from a point, in viewport units that count x in screen heights.
    Vector2 ScreenDirection(Vector3 from, Vector3 direction) const {
        Vector2 a = ViewportOf(from), b = ViewportOf(from + direction);
        Vector2 d = b - a;
        return Vector2{d.x / AspectInverse(), d.y}.Normalized();
    }
    float AspectInverse() const {
        return static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    }

    void WinLevel() {
        const double started = engine::Time::Elapsed();
        while (!FreeSlots().empty() && State() == GameState::Playing) {
            HVY_ParkingSlot& slot = *FreeSlots().front();
            ASSERT_TRUE(ParkIn(slot)) << "a car did not park in " << LevelName();
            PlayUntil([&] { return DrivenCar() != nullptr || State() != GameState::Playing; }, 3);
        }
        ASSERT_TRUE(PlayUntilState(GameState::Won, 3)) << LevelName() << " was not won";
        fmt::print("{}: {:.1f} game seconds\n", LevelName(), engine::Time::Elapsed() - started);
    }

    /// Drives out to a point where nothing is parked and lets go.
    void ParkWrong(Vector3 point) {
        engine::Ref<HVY_PlayerCar> car(*DrivenCar());
        ASSERT_TRUE(DriveThrough({point}));
        ASSERT_TRUE(PlayUntil([&] { return Parking(*car).State() == ParkingState::ParkedWrong; }, 4));
        HVY_PlayerParkingHud& hud = *car->Object().GetComponentInChildren<HVY_PlayerParkingHud>();
        Play(0.5);
        Shoot("wrong-park");
        EXPECT_FLOAT_EQ(hud.parkedWrong->Alpha(), 1) << "the wrong icon shows over the car";
        ASSERT_TRUE(PlayUntil([&] { return DrivenCar() != nullptr; }, 1)) << "the next car comes out";
        EXPECT_FALSE(car->controller->IsControlledByPlayer());
        Play(2);
        EXPECT_LT(Vector3::Distance(Parking(*car).rigidbody->Position(), point), 2.5f) << "it stays as an obstacle";
    }

    /// Drives off the open quay along the points; the car is lost and the next one comes out.
    void DriveIntoTheWater(std::vector<Vector3> points) {
        engine::Ref<HVY_PlayerCar> car(*DrivenCar());
        const size_t slotsFree = FreeSlots().size();
        EXPECT_FALSE(DriveThrough(std::move(points)));
        ASSERT_TRUE(PlayUntil([&] { return !car; }, 3)) << "the drowned car is removed";
        ASSERT_TRUE(PlayUntil([&] { return DrivenCar() != nullptr; }, 1)) << "a new car replaces it";
        EXPECT_EQ(engine::World::FindObjectsOfType<HVY_PlayerCar>().size(),
                  HVY_LevelStateMachine::Instance()->CountOfParkedCars() + 1);
        EXPECT_EQ(FreeSlots().size(), slotsFree);
        EXPECT_EQ(State(), GameState::Playing) << "the water costs a car, not the level";
    }
};

// The two yards played once, the first after a car parked wrong in the open; neither is over in a few parks.
TEST_F(HalvoyDriver, WinsTheFirstYardsAfterAWrongPark) {
    constexpr double ShortestYard = 20; ///< Game seconds from the tap to the win, at the least.
    GiveConsent();
    StartLevel();
    double started = engine::Time::Elapsed();
    ParkWrong({6, 0, -1});
    WinLevel();
    EXPECT_GT(engine::Time::Elapsed() - started, ShortestYard);
    Shoot("won-1");
    ClaimAndContinue();
    StartLevel();
    started = engine::Time::Elapsed();
    WinLevel();
    EXPECT_GT(engine::Time::Elapsed() - started, ShortestYard);
    Shoot("won-2");
    ClaimAndContinue();
    EXPECT_EQ(LevelName(), "Level 3");
}

// A player who has come that far before: the first cycling yard, after a car went into the water.
TEST_F(HalvoyDriver, WinsTheFirstCyclingYardAfterADrownedCar) {
    engine::PreferenceStore::SetInt(GameProject::GetPreferencePath(LevelFlowNames::LevelIndexKey), 2);
    GiveConsent();
    ASSERT_EQ(LevelName(), "Level 3");
    StartLevel();
    DriveIntoTheWater({{7, 0, -5}, {16, 0, -5}});
    Shoot("drowned");
    WinLevel();
    Shoot("won-3");
    ClaimAndContinue();
    EXPECT_EQ(LevelName(), "Level 4");
}

// The last two yards, with their gusts, and then the cycle starting over.
TEST_F(HalvoyDriver, WinsTheGustyYardsAndCyclesBack) {
    engine::PreferenceStore::SetInt(GameProject::GetPreferencePath(LevelFlowNames::LevelIndexKey), 3);
    GiveConsent();
    for (int level = 4; level <= 5 && !HasFatalFailure(); ++level) {
        ASSERT_EQ(LevelName(), fmt::format("Level {}", level));
        StartLevel();
        Shoot(fmt::format("start-{}", level));
        WinLevel();
        Shoot(fmt::format("won-{}", level));
        ClaimAndContinue();
    }
    EXPECT_EQ(LevelName(), "Level 3");
}

} // namespace
} // namespace octolane::testing
