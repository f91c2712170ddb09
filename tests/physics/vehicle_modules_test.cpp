/*
 * Checks the modules that sit between input, game state and the car. The shared setup builds one
 * car with an input controller and an acceleration module that notes what it passes on, and counts
 * the module's switches on and off. One test reads those notes under touch, another drives the
 * game's states to see the car freeze and thaw, and the last follows where the strafe module reads
 * and writes its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "car_fixture.h"
#include "flow/state/game_state_machine.h"
#include "physics/modules/strafe_icm.h"
#include "physics/modules/vehicle_acceleration_icm.h"
#include "physics/modules/vehicle_activate_on_start_playing.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {
namespace {

/// Notes every pair the module gives its car.
class NotedAcceleration : public VehicleAccelerationICM {
public:
    std::vector<std::pair<float, float>> pairs;

protected:
    // Notes the pair and then hands it to the base version; without that call the car would get
    // neither push nor friction and the driving tests would not move it.
    void SetAccelerationAndFriction(float multiplier, float friction) override {
        pairs.emplace_back(multiplier, friction);
        VehicleAccelerationICM::SetAccelerationAndFriction(multiplier, friction);
    }
};

REFLECT(NotedAcceleration, VehicleAccelerationICM) {}

class VehicleModulesTest : public testing::CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        car = &Car<VehicleController>({0, 0.25f, 0});
        car->isAlwaysAccelerating = true;
        input = &car->Object().AddComponent<InputController>();
        input->mainCamera = camera;
        module = &car->Object().AddComponent<NotedAcceleration>();
        module->vehicleController = car;
        module->inputController = input;
        // Subscribed after the module is wired, so the count starts at 0 for the test and covers
        // the changes the test makes.
        module->ActiveStateChanged.Add(this, &VehicleModulesTest::Switched);
    }

    void Switched() { ++switches; }

    VehicleController* car = nullptr;
    InputController* input = nullptr;
    NotedAcceleration* module = nullptr;
    int switches = 0;
};

TEST_F(VehicleModulesTest, TheModuleGivesOnePairWhileHeldOrAlwaysAndAnotherOtherwise) {
    using Pairs = std::vector<std::pair<float, float>>;
    Steps(1);
    // Nothing is held yet: no push, and friction 50 to hold the car.
    EXPECT_EQ(module->pairs, (Pairs{{0, 50}}));
    PointerDown({500, 250});
    Steps(2);
    EXPECT_EQ(module->pairs.back(), std::make_pair(1.0f, 0.0f));

    // Cleared so that the next comparison is exact: two steps must give two pairs, written again
    // even though the values do not change.
    module->pairs.clear();
    PointerUp({500, 250});
    module->accelerationMode = AccelerationMode::AlwaysAccelerate;
    Steps(2);
    EXPECT_EQ(module->pairs, (Pairs{{1, 0}, {1, 0}}));

    // The module is already active, so setting it again raises no event; the switch to inactive
    // below is the one that counts.
    module->SetIsActive(true);
    EXPECT_EQ(switches, 0);
    module->SetIsActive(false);
    car->friction = 7;
    Steps(2);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(car->friction, 7); // an inactive module writes nothing
}

TEST_F(VehicleModulesTest, ACarStaysFrozenUntilPlayStartsAndFreezesAgainWhenItFinishes) {
    GameStateMachine& game = engine::SceneObject::Create("Game").AddComponent<GameStateMachine>();
    // The state is set before the activation component wakes, so the car is frozen from the first
    // step.
    game.SetWaitingToPlay();
    // Differs from the Discrete mode of a frozen car, so the test can tell that the body's own
    // mode is remembered and put back when play starts.
    car->rigidbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    car->Object().SetActive(false);
    auto& activation = car->Object().AddComponent<VehicleActivateOnStartPlaying>();
    activation.vehicleRigidbody = car->rigidbody;
    activation.vehicleController = car;
    activation.accelerationController = module;
    activation.inputController = input;
    car->Object().SetActive(true);

    auto frozen = [&] {
        // Freezing covers body, car, module and input together; a single part left active makes
        // this false.
        return car->rigidbody->IsKinematic() && !car->IsAccelerationActive() && !module->IsActive() &&
               !input->IsActive() &&
               car->rigidbody->GetCollisionDetectionMode() == engine::CollisionDetectionMode::Discrete;
    };
    Steps(10);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(car->GetTransform().Position().z, 0);

    game.SetStartPlaying();
    // Read right after the state change with no step between, so the thaw has to happen within the
    // call.
    EXPECT_FALSE(car->rigidbody->IsKinematic());
    EXPECT_EQ(car->rigidbody->GetCollisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    EXPECT_TRUE(car->IsAccelerationActive() && module->IsActive() && input->IsActive());
    // Stands in for a held touch: the module pushes without a pointer, and 0.2 s must carry the
    // car past 0.5.
    module->accelerationMode = AccelerationMode::AlwaysAccelerate;
    Steps(10);
    EXPECT_GT(car->GetTransform().Position().z, 0.5f);

    game.Won();
    EXPECT_TRUE(frozen());
    // The car was moving when the game was won, so freezing has to clear its speed as well, or the
    // body would still report it.
    EXPECT_EQ(car->rigidbody->Velocity(), engine::Vector3::Zero());
}

TEST_F(VehicleModulesTest, TheStrafeModuleBringsItsTargetsOntoItselfAndReadsTheTransformThenTheBodyThenItsOwnValue) {
    using engine::Vector3;
    engine::SceneObject& strafer = engine::SceneObject::Create("Strafer");
    // Kept inactive until its references are set, because the module writes its own position to
    // both targets as it wakes.
    strafer.SetActive(false);
    strafer.GetTransform().SetPosition({3, 0, 5});
    engine::Transform& target = engine::SceneObject::Create("Target").GetTransform();
    engine::Rigidbody& sled = engine::SceneObject::Create("Sled").AddComponent<engine::Rigidbody>();
    sled.SetIsKinematic(true);
    StrafeICM& strafe = strafer.AddComponent<StrafeICM>();
    strafe.inputController = input;
    strafe.strafeTargetTransform = &target;
    strafe.strafeTargetRigidbody = &sled;
    strafer.SetActive(true);
    EXPECT_EQ(target.Position(), Vector3(3, 0, 5));
    EXPECT_EQ(sled.Position(), Vector3(3, 0, 5));

    target.SetPosition({1, 0, 0});
    // Transform and body now hold different places, so each read shows which source was used.
    sled.SetPosition({2, 0, 0});
    EXPECT_EQ(strafe.StrafeTargetPosition(), Vector3(1, 0, 0));
    // An emptied reference passes the read on to the next source: the transform first, then the
    // body, then the stored value.
    strafe.strafeTargetTransform = {};
    EXPECT_EQ(strafe.StrafeTargetPosition(), Vector3(2, 0, 0));
    strafe.strafeTargetRigidbody = {};
    // Neither moving the targets nor reading them changed the stored value, so it is still (3, 0,
    // 5) and not the body's (2, 0, 0).
    EXPECT_EQ(strafe.StrafeTargetPosition(), Vector3(3, 0, 5)) << "the value written on waking";

    strafe.strafeTargetTransform = &target;
    strafe.SetStrafeTargetPosition({-4, 0, 8});
    EXPECT_EQ(target.Position(), Vector3(-4, 0, 8));
    EXPECT_EQ(sled.Position(), Vector3(2, 0, 0)) << "a body no longer targeted stays";
    // The write above went to the stored value as well as to the transform, so the position
    // survives the loss of the target.
    strafe.strafeTargetTransform = {};
    EXPECT_EQ(strafe.StrafeTargetPosition(), Vector3(-4, 0, 8));
}

} // namespace
} // namespace octolane
