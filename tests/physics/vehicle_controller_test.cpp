/*
 * Checks how the vehicle controller turns grip, friction, throttle and speed limits into the
 * body's velocity, and how it follows the ground. PlayerCar wires an input controller and an
 * acceleration module to the car, so a touch passes from the input to the module, and from there
 * to the car as a push multiplier and a friction. Tests of the whole drive use Steps, while tests
 * of one formula switch the module off, set a velocity and call OnPhysicsStep once by hand. Ground
 * losses and landings are counted by the base fixture.
 */
#include "physics/vehicles/vehicle_controller.h"

#include <gtest/gtest.h>

#include "car_fixture.h"
#include "physics/modules/vehicle_acceleration_icm.h"
#include "physics/vehicles/vehicle_companions.h"
#include "support/allocation_counter.h"

namespace octolane {
namespace {

using engine::Vector3;

class VehicleControllerTest : public testing::CarTest {
protected:
    /// The player's velocity car: its module gives the push while the screen is held and brakes on release.
    VehicleController& PlayerCar(Vector3 position = {0, 0.25f, 0}) {
        VehicleController& car = Car<VehicleController>(position);
        // The throttle is ignored this way and the module alone decides whether the car is pushed.
        car.isAlwaysAccelerating = true;
        input = &car.Object().AddComponent<InputController>();
        input->mainCamera = camera;
        module = &car.Object().AddComponent<VehicleAccelerationICM>();
        module->vehicleController = &car;
        module->inputController = input;
        return car;
    }

    /// A straight slope of the given rise, from z = start at the floor to z = end.
    void Ramp(float start, float end, float rise) {
        engine::MeshCollider& ramp = Static<engine::MeshCollider>("ramp", {0, 0, 0});
        // The ramp is 6 units wide. Both triangles are wound the same way, so with start below end
        // their normals point up, towards the car; reversing the index order would turn them down.
        ramp.SetMesh({{-3, 0, start}, {3, 0, start}, {-3, rise, end}, {3, rise, end}}, {0, 2, 1, 1, 2, 3});
    }

    // PlayerCar fills these two, and a second call in the same test would replace them with the
    // newer car's.
    InputController* input = nullptr;
    VehicleAccelerationICM* module = nullptr;
    const engine::Vector2 screenMiddle{500, 250};
};

TEST_F(VehicleControllerTest, AHeldTouchTakesTheCarToItsTopSpeedAndAReleaseStopsIt) {
    VehicleController& car = PlayerCar();
    Steps(5);
    EXPECT_TRUE(car.IsGrounded());
    EXPECT_EQ(losses + landings, 0); // the first probe raises nothing

    PointerDown(screenMiddle);
    Steps(50);
    EXPECT_NEAR(car.ForwardSpeed(), car.maxForwardSpeed, 1e-3f);
    EXPECT_NEAR(car.rigidbody->Velocity().z, 10, 1e-2f);

    PointerUp(screenMiddle);
    // Stopping is the module's doing: on release it takes the push away and gives the car
    // friction, which needs no more than these 0.06 s to end a speed of 10.
    Steps(3);
    EXPECT_NEAR(car.rigidbody->Velocity().z, 0, 1e-3f);
    EXPECT_NEAR(car.ForwardSpeed(), 0, 1e-3f);
}

TEST_F(VehicleControllerTest, TheCarTakesARampAndLandsWithOneEventEach) {
    VehicleController& car = PlayerCar();
    Ramp(5, 12, 1.5f);
    PointerDown(screenMiddle);
    bool flew = false;
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        // Being ungrounded is not enough: the car must also be above y = 1, so a small hop at the
        // ramp's foot does not pass for a flight.
        flew = flew || (!car.IsGrounded() && car.GetTransform().Position().y > 1);
        if (!car.IsGrounded()) EXPECT_EQ(car.GroundCollider(), nullptr);
    }
    EXPECT_NE(car.GroundCollider(), nullptr);
    EXPECT_TRUE(flew);
    EXPECT_TRUE(car.IsGrounded());
    EXPECT_GT(car.GetTransform().Position().z, 20);
    // Exactly one of each over 250 steps also shows that the grounded state does not flicker where
    // floor and ramp meet.
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(landings, 1);
}

TEST_F(VehicleControllerTest, GripTurnsASlideOntoTheForwardAxisAndTheLimitsClampIt) {
    VehicleController& car = PlayerCar();
    // An active module would write its own friction and push multiplier before the car's step and
    // spoil the figures.
    module->SetIsActive(false);
    // With the throttle at its default of 0 this removes the push, so grip and the limits are what
    // changes the velocity.
    car.isAlwaysAccelerating = false;
    car.maxForwardSpeed = 10;
    car.maxGroundSpeed = 10;
    Steps(5);
    struct Case {
        float grip;
        Vector3 before;
        Vector3 after;
    } cases[] = {
        {50, {3, 0, 4}, {0, 0, 5}},            // 50 × 0.02 s turns all of it, keeping its length
        {25, {4, 0, 0}, {2, 0, 2}},            // half of it
        {0, {12, 0, 12}, {7.682f, 0, 6.402f}}, // forward cut to 10, then the ground speed to 10
    };
    for (const Case& c : cases) {
        car.grip = c.grip;
        car.rigidbody->SetVelocity(c.before);
        car.OnPhysicsStep();
        Vector3 after = car.rigidbody->Velocity();
        EXPECT_NEAR(after.x, c.after.x, 1e-3f) << c.grip;
        EXPECT_NEAR(after.z, c.after.z, 1e-3f) << c.grip;
    }
    // The last case leaves a z velocity of 6.402, yet the reported forward speed is 10, so it must
    // not be read as the body's final velocity along the axis.
    EXPECT_NEAR(car.ForwardSpeed(), 10, 1e-3f);
}

TEST_F(VehicleControllerTest, TheThrottleScalesThePushUnlessTheCarAlwaysAccelerates) {
    VehicleController& car = PlayerCar();
    module->SetIsActive(false);
    car.isAlwaysAccelerating = false;
    car.friction = 0;
    Steps(5);
    ASSERT_TRUE(car.IsGrounded());
    auto pushFrom = [&](float throttle) {
        car.SetThrottle(throttle);
        // Starting from rest makes the returned speed the push of a single step, with nothing left
        // over from the call before.
        car.rigidbody->SetVelocity({});
        car.OnPhysicsStep();
        return car.rigidbody->Velocity().z;
    };
    EXPECT_EQ(pushFrom(0), 0) << "no push at the default throttle";
    const float full = pushFrom(1);
    EXPECT_GT(full, 0);
    EXPECT_NEAR(pushFrom(0.5f), full / 2, 1e-5f);
    EXPECT_FLOAT_EQ(car.Throttle(), 0.5f);
    car.isAlwaysAccelerating = true;
    EXPECT_NEAR(pushFrom(0), full, 1e-5f) << "the throttle is ignored";
}

TEST_F(VehicleControllerTest, ModelsReadTheSlideAndTheAirTakesOnlyWhatItsMultipliersAllow) {
    VehicleController& car = PlayerCar({0, 5, 0});
    module->SetIsActive(false);
    car.gripModel = GripModel::FromLateralVelocity; // 0..5 onto 1..0
    car.gripMultiplierInAir = 1;
    // Strong friction and a constant push are set on purpose: if either worked in the air, x would
    // fall below 2.475 or z would rise above 0.025.
    car.friction = 50;
    car.accelerationMultiplier = 1;
    car.isAlwaysAccelerating = true;
    // One full step lets the car probe for ground, so it knows it is airborne before the measured
    // step.
    Steps(1);
    ASSERT_FALSE(car.IsGrounded());
    car.rigidbody->SetVelocity({2.5f, 0, 0});
    car.OnPhysicsStep();
    // grip 0.5 over 0.02 s moves 1% of the slide forward; no friction and no push in the air
    EXPECT_NEAR(car.rigidbody->Velocity().x, 2.5f * 0.99f, 1e-3f);
    EXPECT_NEAR(car.rigidbody->Velocity().z, 0.025f, 1e-3f);
}

TEST_F(VehicleControllerTest, ThePitchPivotFollowsTheSlopeOnlyWhenTheNormalChanges) {
    // The slope rises 4 over 20, so its height is 2 at z = 0, just under the car, and its normal's
    // z is about -0.196.
    Ramp(-10, 10, 4);
    VehicleController& car = PlayerCar({0, 2.5f, 0});
    module->SetIsActive(false);
    engine::SceneObject& pivot = engine::SceneObject::Create("Pivot", &car.GetTransform());
    // The car sleeps while the pitch component is added, so its references are filled in before it
    // wakes.
    car.Object().SetActive(false);
    auto& pitch = car.Object().AddComponent<VehicleOrientatePitch>();
    pitch.vehicleController = &car;
    pitch.pitchPivot = &pivot.GetTransform();
    auto& smoothing = pivot.AddComponent<testing::PivotSmoothing>();
    // Manual mode keeps the smoothing from updating itself, so the count shows updates asked for
    // by the pitch component.
    smoothing.SetUpdateMode(UpdateMode::Manual);
    pitch.pitchPivotSmooth = &smoothing;
    car.Object().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return car.IsGrounded(); }, 100));
    Steps(1);
    EXPECT_LT(car.GroundNormal().z, -0.1f);
    EXPECT_LT(Vector3::Angle(pivot.GetTransform().Up(), car.GroundNormal()), 0.1f);
    EXPECT_GT(smoothing.updates, 0);

    pivot.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    car.rigidbody->SetVelocity({});
    // A kinematic body stays in place and keeps the same ground normal. The pivot was just reset,
    // so a component that wrote on every step would tilt it again.
    car.rigidbody->SetIsKinematic(true);
    Steps(2);
    EXPECT_EQ(pivot.GetTransform().LocalRotation(), engine::Quaternion::Identity()); // the same normal: left alone
}

TEST_F(VehicleControllerTest, AStepAllocatesNothing) {
    VehicleController& car = PlayerCar();
    PointerDown(screenMiddle);
    // The first steps may allocate once for buffers that are then kept; the count starts after
    // them.
    Steps(5);
    engine::testing::CountedAllocations allocations;
    for (int i = 0; i < 10; ++i) {
        // The two steps are called directly, module before car, so that the physics engine's own
        // work stays out of the count.
        module->OnPhysicsStep();
        car.OnPhysicsStep();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace octolane
