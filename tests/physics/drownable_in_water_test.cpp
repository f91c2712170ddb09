/*
 * Sinks a car or a plain object below a water level and checks what DrownableInWater announces,
 * and when. The handlers write letters into one string: g as it goes under, D about a second later
 * when it has drowned, L when the level is lost, so one comparison covers events, order and
 * repeats. The splash is an inactive template that gets copied, and a marker component lets the
 * tests find the copies.
 */
#include "physics/effects/drownable_in_water.h"

#include <gtest/gtest.h>

#include <string>

#include "car_fixture.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {
namespace {

using engine::Vector3;

/// Marks the copies of the splash template.
class Splash : public engine::Component {};

REFLECT(Splash, engine::Component) {}

class DrownableInWaterTest : public testing::CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        game = &engine::SceneObject::Create("Game").AddComponent<GameStateMachine>();
        game->SetStartPlaying();
        GameStateMachine::OnStateChanged().Add(this, &DrownableInWaterTest::StateChanged);
        engine::SceneObject& splash = engine::SceneObject::Create("Splash");
        splash.AddComponent<Splash>();
        splash.SetActive(false);
        splashTemplate = &splash;
    }

    DrownableInWater& Drownable(engine::SceneObject& object) {
        auto& drownable = object.AddComponent<DrownableInWater>();
        // Tied to the physics steps, so that Steps() drives the height check.
        drownable.SetUpdateMode(UpdateMode::FixedUpdate);
        drownable.splashFx = splashTemplate;
        drownable.DrowingInWater.Add(this, &DrownableInWaterTest::Heard<'g'>);
        drownable.DrownInWater.Add(this, &DrownableInWaterTest::Heard<'D'>);
        return drownable;
    }

    void StateChanged(GameState state) {
        if (state == GameState::Lost) heard += 'L';
    }
    template <char C>
    void Heard() {
        heard += C;
    }

    GameStateMachine* game = nullptr;
    engine::SceneObject* splashTemplate = nullptr;
    std::string heard;
};

TEST_F(DrownableInWaterTest, ACarDrivenOffALedgeDrownsAndLosesTheLevelASecondLater) {
    floor->GetTransform().SetPosition({0, -0.5f, -195}); // the floor ends at z = 5, over the water
    VehicleController& car = Car<VehicleController>({0, 0.25f, 0});
    car.isAlwaysAccelerating = true;
    // The component copies its splash as it wakes, so splashFx has to be set while the car is
    // inactive.
    car.Object().SetActive(false);
    DrownableInWater& drownable = Drownable(car.Object());
    drownable.waterLevel = -2;
    car.Object().SetActive(true);
    // The splash is copied as the car wakes, and waits.
    ASSERT_EQ(engine::World::FindObjectsOfType<Splash>(true).size(), 2u);
    EXPECT_EQ(engine::World::FindObjectsOfType<Splash>().size(), 0u);

    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 300));
    EXPECT_EQ(heard, "g");
    EXPECT_LT(car.GetTransform().Position().y, -3);
    EXPECT_GT(car.GetTransform().Position().z, 5);
    std::vector<Splash*> splashes = engine::World::FindObjectsOfType<Splash>(true);
    ASSERT_EQ(splashes.size(), 2u); // the template and its copy
    for (Splash* splash : splashes) {
        // The template is passed over; its copy must show at the surface, y = -2, although the car
        // is already below -3.
        if (&splash->Object() == splashTemplate) continue;
        EXPECT_TRUE(splash->Object().ActiveSelf());
        EXPECT_EQ(splash->GetTransform().Position().y, -2);
    }

    // 55 frames at 60 a second are 0.92 s, too early to have drowned; the 10 after them make 1.08
    // s.
    Step(55, 60);
    EXPECT_EQ(heard, "g");
    Step(10, 60);
    EXPECT_EQ(heard, "gDL");
    EXPECT_EQ(game->State(), GameState::Lost);
    Step(120, 60);
    EXPECT_EQ(heard, "gDL"); // it drowns once
}

TEST_F(DrownableInWaterTest, ItGoesUnderOnlyAUnitBelowTheSurfaceAndMayOnlyAnnounceIt) {
    engine::SceneObject& buoy = engine::SceneObject::Create("Buoy");
    DrownableInWater& drownable = Drownable(buoy);
    drownable.actionAfterDrown = ActionAfterDrown::None;
    // The limit is strict: exactly one unit below the surface does not count yet, and -1.01 does.
    for (float height : {-0.99f, -1.0f}) {
        buoy.GetTransform().SetPosition({0, height, 0});
        Steps(1);
        EXPECT_EQ(heard, "") << height;
    }
    buoy.GetTransform().SetPosition({0, -1.01f, 0});
    Steps(1);
    EXPECT_EQ(heard, "g");
    // 51 steps of 0.02 s are just over a second. With ActionAfterDrown::None no L follows.
    Steps(51);
    EXPECT_EQ(heard, "gD");
    EXPECT_EQ(game->State(), GameState::Playing);
}

TEST_F(DrownableInWaterTest, ACarThatDrownsAfterTheLevelIsWonDoesNotLoseIt) {
    engine::SceneObject& car = engine::SceneObject::Create("Car");
    DrownableInWater& drownable = Drownable(car);
    drownable.waterLevel = 0;
    // The level is won before the car goes under. Drowning still runs through g and D but must not
    // replace Won with Lost.
    game->Won();
    car.GetTransform().SetPosition({0, -2, 0});
    Steps(60);
    EXPECT_EQ(heard, "gD");
    EXPECT_EQ(game->State(), GameState::Won);
}

} // namespace
} // namespace octolane
