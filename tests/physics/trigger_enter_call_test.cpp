/*
 * Checks that a trigger calls a method, found by name, when one chosen collider enters it, and
 * that a wrong method name is reported. Runners start at z = 0 and move at 10 along z through a
 * zone at z = 5, and a counter on the finish object shows how often the call arrived.
 */
#include "physics/effects/trigger_enter_call.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"

namespace octolane {
namespace {

/// Counts the calls that the trigger makes by name.
class FinishLine : public engine::Component {
public:
    void Reached() { ++reached; }
    int reached = 0;
};
// C++ cannot look up a method by a string, so the one named in the trigger has to be listed here.
REFLECT(FinishLine, engine::Component) { METHODS(Reached); }

class TriggerEnterCallTest : public engine::testing::PhysicsTest {
protected:
    /// A trigger at z = 5 that calls FinishLine.Reached when the chosen collider enters.
    TriggerEnterCall& Trigger(engine::Collider& chosen, const char* method = "Reached") {
        engine::BoxCollider& zone = Static("zone", {0, 0.5f, 5});
        // Four units wide, the zone spans x from -2 to 2, so runners at -1, 0 and 1 all cross it.
        zone.SetSize({4, 1, 1});
        zone.SetIsTrigger(true);
        auto& call = zone.Object().AddComponent<TriggerEnterCall>();
        call.collider = &chosen;
        call.receiver = "FinishLine";
        call.method = method;
        return call;
    }

    /// A body sent through the trigger.
    engine::Rigidbody& Runner(const char* name, float x) {
        engine::Rigidbody& body = Body<engine::SphereCollider>(name, {x, 0.5f, 0}, false);
        body.SetVelocity({0, 0, 10});
        return body;
    }

    void SetUp() override {
        PhysicsTest::SetUp();
        finish = &engine::SceneObject::Create("Finish").AddComponent<FinishLine>();
    }

    FinishLine* finish = nullptr;
};

TEST_F(TriggerEnterCallTest, OnlyTheChosenColliderSetsItOff) {
    engine::Rigidbody& player = Runner("player", -1);
    // The traffic takes a parallel path at the same speed: a trigger that ignored the collider's
    // identity would count 2.
    Runner("traffic", 1);
    Trigger(*player.GetComponent<engine::Collider>());
    Steps(50);
    EXPECT_EQ(finish->reached, 1);
}

TEST_F(TriggerEnterCallTest, AMethodTheReceiverLacksIsReportedAtStart) {
    engine::Rigidbody& player = Runner("player", 0);
    // The expectation is set before the trigger exists, because the error comes at its start,
    // before the runner arrives.
    ExpectError("FinishLine has no method \"Finished\"");
    Trigger(*player.GetComponent<engine::Collider>(), "Finished");
    Steps(50);
    EXPECT_EQ(finish->reached, 0);
}

} // namespace
} // namespace octolane
