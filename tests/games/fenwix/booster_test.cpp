/*
 * Checks the booster car's three speed effects: boosters that raise its top speeds, a finish zone
 * that launches it, and a camera that follows its speed. The fixture builds the camera first, then
 * a car whose acceleration module and collision handler are wired by hand, and the tests add
 * boosters or a finish zone in its path. Physics steps then carry the car into the triggers, or a
 * test sets the velocity itself. Tests of exact speeds fly high above the floor without gravity,
 * so that ground contact does not disturb the numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/follow_offset.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "games/fenwix/acceleration_controller.h"
#include "games/fenwix/finish_zone.h"
#include "games/fenwix/player_collision_handler.h"
#include "games/fenwix/reactor.h"
#include "graphics/cameras/main_camera.h"
#include "physics/car_fixture.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// The booster car as its rig wires it, with three hidden reactors, on the floor or high above it.
class BoosterTest : public testing::CarTest {
protected:
    static constexpr int ReactorCount = 3;

    void SetUp() override {
        CarTest::SetUp();
        camera->Object().AddComponent<MainCamera>();
        camera->Object().AddComponent<engine::CameraBrain>();
        SceneObject& follow = SceneObject::Create("Follow Camera");
        virtualCamera = &follow.AddComponent<engine::VirtualCamera>();
        transposer = &follow.AddComponent<engine::FollowOffset>();
        // The z of -4 is the resting offset that the camera test expects at speed 0.
        transposer->SetOffset({0, 3, -4});
    }

    // The object stays inactive while its parts are added and wired, and becomes active only when
    // the references are in place. The reactors start hidden, so whatever is lit later was lit by
    // a booster.
    void MakeCar(Vector3 position) {
        car = &Car<VehicleController>(position);
        car->isAlwaysAccelerating = true;
        SceneObject& object = car->Object();
        object.SetActive(false);
        module = &object.AddComponent<FNX_AccelerationController>();
        module->vehicleController = *car;
        module->accelerationMode = AccelerationMode::AlwaysAccelerate;
        handler = &object.AddComponent<FNX_PlayerCollisionHandler>();
        handler->vehicleController = *car;
        handler->accelerationController = *module;
        SceneObject& reactors = SceneObject::Create("Reactors", &object.GetTransform());
        for (int i = 0; i < ReactorCount; ++i)
            SceneObject::Create("Reactor", &reactors.GetTransform()).SetActive(false);
        handler->reactors = reactors.GetTransform();
        object.SetActive(true);
        virtualCamera->SetFollow(&car->GetTransform());
    }

    // The trigger is a child that points back to its booster. Its box is 1 high and centred at
    // 0.5, so it reaches from the booster's base up to 1 and the car on the floor meets it.
    FNX_Reactor& Booster(Vector3 position) {
        SceneObject& object = SceneObject::Create("Booster");
        object.GetTransform().SetPosition(position);
        auto& booster = object.AddComponent<FNX_Reactor>();
        SceneObject& trigger = SceneObject::Create("Trigger", &object.GetTransform());
        trigger.GetTransform().SetLocalPosition({0, 0.5f, 0});
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.SetSize({3, 1, 1});
        box.SetIsTrigger(true);
        trigger.AddComponent<FNX_ReactorTrigger>().booster = booster;
        return booster;
    }

    // The box is 4 wide along x, so a zone at x 4 begins at x 2, ahead of a car flying from the
    // origin.
    SceneObject& FinishZone(Vector3 position) {
        SceneObject& object = SceneObject::Create("Finish Zone");
        object.GetTransform().SetPosition(position);
        object.AddComponent<FNX_FinishZone>();
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 4, 1});
        box.SetIsTrigger(true);
        object.AddComponent<FNX_FinishZoneTrigger>();
        return object;
    }

    std::vector<bool> LitReactors() const {
        std::vector<bool> lit;
        lit.reserve(handler->reactors->ChildCount());
        for (int i = 0; i < handler->reactors->ChildCount(); ++i)
            lit.push_back(handler->reactors->GetChild(i).Object().ActiveSelf());
        return lit;
    }

    /// High above the floor, turned to face +x and flying at the forward speed.
    void FlyAt(float speed) {
        MakeCar({0, 200, 0});
        car->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        // Top speeds are set above the highest speed the tests use, 40.
        car->maxForwardSpeed = car->maxGroundSpeed = 50;
        car->rigidbody->SetUseGravity(false);
        car->rigidbody->SetVelocity({speed, 0, 0});
        Steps(1);
    }

    engine::VirtualCamera* virtualCamera = nullptr;
    engine::FollowOffset* transposer = nullptr;
    VehicleController* car = nullptr;
    FNX_AccelerationController* module = nullptr;
    FNX_PlayerCollisionHandler* handler = nullptr;
};

TEST_F(BoosterTest, EachBoosterLightsTheNextReactorAndRaisesBothTopSpeeds) {
    MakeCar({0, 0.25f, 0});
    // Held as Refs, which test false once their booster is gone, so the test can see which ones
    // were used up.
    std::vector<engine::Ref<FNX_Reactor>> boosters;
    for (float z : {6.0f, 12.0f, 18.0f, 24.0f})
        boosters.emplace_back(Booster({0, 0, z}));

    // After these steps the car is past the boosters at 6 and 12 but not the one at 18; the next
    // 60 steps take it past 24.
    Steps(70);
    ASSERT_EQ(handler->collectedReactors, 2) << "two boosters behind the car by now";
    EXPECT_EQ(LitReactors(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(boosters[0]);
    EXPECT_FALSE(boosters[1]);
    EXPECT_TRUE(boosters[2]);

    Steps(60);
    EXPECT_EQ(handler->collectedReactors, 4);
    EXPECT_EQ(LitReactors(), (std::vector<bool>{true, true, true}))
        << "a booster beyond the reactors lights none, and still counts";
    // Each booster adds 1.5 to a starting 10, and the fourth counts although there is no reactor
    // left to light: 10 + 6 = 16.
    EXPECT_FLOAT_EQ(car->maxForwardSpeed, 10 + 4 * 1.5f);
    EXPECT_FLOAT_EQ(car->maxGroundSpeed, 10 + 4 * 1.5f);
}

TEST_F(BoosterTest, TheFinishZoneHandsTheCarToALaunchThatGrowsWithItsSpeed) {
    FlyAt(20);
    ASSERT_FLOAT_EQ(car->ForwardSpeed(), 20);
    FinishZone({4, 200, 0});
    // Called directly to show that this method leaves the module active; the launch has to come
    // from entering the trigger.
    module->FinishZone();
    ASSERT_TRUE(module->IsActive()) << "only entering the zone launches";
    // Two keys of equal value keep the curve flat at 1, so the force does not depend on when it is
    // sampled.
    module->finishZoneBoost.forceOvertime.AddKey(0, 1);
    module->finishZoneBoost.forceOvertime.AddKey(1, 1);
    ASSERT_TRUE(StepUntil([&] { return !module->IsActive(); }, 20));
    float launched = car->rigidbody->Velocity().x;
    EXPECT_GT(launched, 20 + 3) << "3 at once, then the force";
    Steps(1);
    // The gain of one step grows with the speed at entry: at 20 it is 1 + 5 = 6.
    EXPECT_NEAR(car->rigidbody->Velocity().x - launched, 1 + 20 * 0.25f, 1e-3f) << "the force of a step";
    EXPECT_NEAR(car->rigidbody->Velocity().z, 0, 1e-3f) << "along the car's forward";
    EXPECT_FALSE(car->isAlwaysAccelerating);
    EXPECT_EQ(car->maxForwardSpeed, 50);
    EXPECT_EQ(car->friction, module->finishZoneBoost.frictionInAir);
}

TEST_F(BoosterTest, EveryEntryIntoTheFinishZoneKicksTheCarAgain) {
    FlyAt(20);
    // A curve flat at 0 removes the lasting force and leaves just the kick of 3, so two entries
    // give 20, 23 and 26.
    module->finishZoneBoost.forceOvertime.AddKey(0, 0);
    module->finishZoneBoost.forceOvertime.AddKey(1, 0);
    module->EnterFinishZone();
    EXPECT_NEAR(car->rigidbody->Velocity().x, 23, 1e-3f);
    module->EnterFinishZone();
    EXPECT_NEAR(car->rigidbody->Velocity().x, 26, 1e-3f);
}

TEST_F(BoosterTest, TheViewWidensAndPullsInWithTheForwardSpeed) {
    FlyAt(0);
    struct Case {
        float speed;
        float fov;
        float z;
    };
    // Speed 11 lands halfway in both ranges, 65 between 55 and 75 and -3.5 between -4 and -3. At
    // 20 both reach their end, and 40 shows that they go no further.
    for (Case c : {Case{0, 55, -4}, Case{11, 65, -3.5f}, Case{20, 75, -3}, Case{40, 75, -3}}) {
        SCOPED_TRACE(c.speed);
        car->rigidbody->SetVelocity({c.speed, 0, 0});
        Steps(1);
        // The fixture does not set this reference, so the handler has to find the camera for
        // itself.
        EXPECT_EQ(handler->virtualCamera.Get(), virtualCamera);
        EXPECT_NEAR(virtualCamera->FieldOfView(), c.fov, 1e-3f);
        EXPECT_NEAR(transposer->Offset().z, c.z, 1e-4f);
        EXPECT_EQ(transposer->Offset().y, 3) << "only z follows the speed";
    }
}

} // namespace
} // namespace octolane
