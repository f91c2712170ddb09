/*
 * Checks the rack of tubes that shows the car's fuel, by changing the tank's value and reading the
 * tubes' levels, visibility and fill meshes. The rack is added to the fixture's road with one of
 * three actions for emptied tubes: leave them shown, hide them or throw them. Tubes fill from the
 * first and drain from the latest, and levels respond at once, while a throw needs further steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "run_fixture.h"

namespace octolane::testing {
namespace {

// The {action} mark is replaced before loading, so one scene text serves all three actions.
constexpr const char* Rack = R"(
- name: Rack
  components:
    - VNK_FuelTubesRack:
        fuelTank: /Car/Tank
        fuelTubes: [Tube 1, Tube 2, Tube 3]
        actionWhenTubeEmpty: {action}
        throwableTubePrefab: fx/thrown-tube
        playerCarRigidbody: /Car
  children:
    - {name: Tube 1, use: fx/tube}
    - {name: Tube 2, use: fx/tube}
    - {name: Tube 3, use: fx/tube}
)";

/// A rack of three tubes of 10 fuel each on the car of the road.
class FuelGauge : public VornakRunTest {
protected:
    // The tube files are written before the road is loaded, because the rack's children and its
    // thrown copy refer to them. The fill's scale differs on each axis, which lets a test tell
    // which of them the level changes.
    void LoadRack(const char* action) {
        Write("fx/tube.yaml", R"(
name: Tube
components: [VNK_FuelTube: {fillMesh: Fill}]
children:
  - {name: Fill, scale: [0.5, 2, 3]}
)");
        Write("fx/thrown-tube.yaml",
              "name: Thrown Tube\ncomponents: [Rigidbody: {}, BoxCollider: {size: [0.2, 0.2, 0.6]}]\n");
        std::string rack = Rack;
        rack.replace(rack.find("{action}"), 8, action);
        LoadRoad(rack);
    }

    VNK_FuelTubesRack& Gauge() { return Get<VNK_FuelTubesRack>("Rack"); }
    VNK_FuelTube& Tube(int index) { return *Gauge().fuelTubes.at(static_cast<size_t>(index)); }
    std::vector<float> Levels() { return {Tube(0).FuelLevel(), Tube(1).FuelLevel(), Tube(2).FuelLevel()}; }
    std::vector<bool> Shown() {
        return {Tube(0).Object().ActiveSelf(), Tube(1).Object().ActiveSelf(), Tube(2).Object().ActiveSelf()};
    }
};

TEST_F(FuelGauge, TubesFillFromTheFirstAndTheFillMeshStretchesAlongXOnly) {
    LoadRack("Nothing");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Tube(0).fillMesh->LocalScale(), engine::Vector3(0, 2, 3));

    // Fifteen units fill the first tube with 10 and the second with 5, hence 1, 0.5 and 0. The
    // mesh's x scale becomes the level itself; multiplied into the authored 0.5 it would be 0.25.
    Tank().IncreaseValue(15);
    EXPECT_EQ(Levels(), (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Gauge().latestTubeIndex, 1);
    EXPECT_EQ(Tube(1).fillMesh->LocalScale(), engine::Vector3(0.5f, 2, 3));

    Tank().IncreaseValue(40);
    EXPECT_EQ(Levels(), (std::vector<float>{1, 1, 1})) << "what the last tube cannot hold is dropped";
    EXPECT_EQ(Tank().Value(), 55) << "the tank itself is not bounded by its tubes";

    // The tubes drain from what they hold, not from the tank's value: 30 - 17 = 13 leaves one full
    // tube and 0.3 of the second, although the tank still has 38.
    Tank().DecreaseValue(17);
    EXPECT_EQ(Gauge().latestTubeIndex, 1);
    EXPECT_NEAR(Tube(1).FuelLevel(), 0.3f, 1e-5f);
    EXPECT_EQ(Tube(2).FuelLevel(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "Nothing keeps an empty tube shown";
}

TEST_F(FuelGauge, HidingTakesEachEmptiedTubeAwayAndAnEmptiedFirstTubeStaysAway) {
    LoadRack("Hide");
    Tank().IncreaseValue(25);
    // Of the 15 taken, 5 empty the third tube and 10 bring the second exactly to 0. Draining went
    // past the third, so it is hidden, but it stopped at the second, which stays.
    Tank().DecreaseValue(15);
    EXPECT_EQ(Levels(), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "a tube brought exactly to 0 stays";
    Tank().DecreaseValue(10.5f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "draining past the first tube takes it too";
    EXPECT_EQ(Gauge().latestTubeIndex, 0);
    // The 0.5 drained beyond the last fuel is not owed by the tubes: 3 new units give 0.3, not
    // 0.25. Refilling does not bring the hidden tube back.
    Tank().IncreaseValue(3);
    EXPECT_NEAR(Tube(0).FuelLevel(), 0.3f, 1e-5f);
    EXPECT_FALSE(Tube(0).Object().ActiveSelf());
}

TEST_F(FuelGauge, AThrownTubeLeavesOneStepAndOneFrameLaterFromWhereItWas) {
    LoadRack("Throw");
    Tank().IncreaseValue(15);
    engine::Vector3 place = Tube(1).GetTransform().Position();
    // The second tube holds 5 of the 8 units taken, so it runs dry and draining moves on to the
    // first, which triggers the throw. Its place was noted beforehand to compare with where the
    // copy appears.
    Tank().DecreaseValue(8);
    EXPECT_TRUE(Tube(1).Object().ActiveSelf());
    Step(1, 200); // a frame too short for a physics step
    EXPECT_TRUE(Tube(1).Object().ActiveSelf());
    Steps(1);
    Steps(1);
    EXPECT_FALSE(Tube(1).Object().ActiveSelf());
    engine::SceneObject* thrown = engine::World::FindScene("Road")->Find("Thrown Tube");
    ASSERT_NE(thrown, nullptr);
    auto& body = *thrown->GetComponent<engine::Rigidbody>();
    EXPECT_GT(body.Velocity().y, 8);
    EXPECT_LT(body.Velocity().z, -4);
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 1.5707964f, 0.2f);
    EXPECT_LT(engine::Vector3::Distance(thrown->GetTransform().Position(), place), 1);
}

} // namespace
} // namespace octolane::testing
