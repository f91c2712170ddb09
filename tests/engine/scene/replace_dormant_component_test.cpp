/*
 * Checks that a component of a dormant tree can be exchanged for one of a subclass without the
 * rest of the tree noticing. The tests build a small room, call ReplaceDormantComponent, and look
 * at the component list, the reflected values and the references held elsewhere in the tree.
 */
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Lamp : public Component {
public:
    // Records the class that got the call, which shows that a replacement is authored under its
    // own type.
    void OnAuthored() override { authoredBy = Type().Name(); }

    float watts = 40;
    Ref<Transform> mount;
    std::string authoredBy; ///< Not reflected.
};
REFLECT(Lamp, Component) { FIELDS(watts, mount); }

class BrightLamp : public Lamp {
public:
    float glow = 1;
};
REFLECT(BrightLamp, Lamp) { FIELDS(glow); }

class LampSwitch : public Component {
public:
    Ref<Lamp> lamp;
    std::vector<Ref<Lamp>> spares;
};
REFLECT(LampSwitch, Component) { FIELDS(lamp, spares); }

class ReplaceDormantComponentTest : public testing::EngineTest {};

TEST_F(ReplaceDormantComponentTest, TakesThePlaceValuesAndReferencesOfTheOriginal) {
    std::unique_ptr<SceneObject> root = SceneObject::CreateDormant("Room");
    auto& lamp = root->AddComponent<Lamp>();
    lamp.watts = 60;
    lamp.mount = &root->GetTransform();
    lamp.SetEnabled(false);
    root->AddComponent<LampSwitch>();
    // The second switch sits on a child, so references have to be found throughout the tree and
    // not just on the lamp's own object.
    SceneObject& wall = root->AddDormantChild("Wall");
    auto& wallSwitch = wall.AddComponent<LampSwitch>();
    wallSwitch.lamp = &lamp;
    wallSwitch.spares = {&lamp};

    Component* replacement = ReplaceDormantComponent(lamp, TypeOf<BrightLamp>());

    ASSERT_NE(replacement, nullptr);
    auto& bright = dynamic_cast<BrightLamp&>(*replacement);
    // The transform is at index 0, the lamp was added next, and the switch follows at 2.
    EXPECT_EQ(root->Components()[1].get(), &bright) << "the list keeps its order";
    EXPECT_EQ(root->Components().size(), 3u);
    EXPECT_EQ(bright.authoredBy, "BrightLamp");
    EXPECT_FLOAT_EQ(bright.watts, 60);
    EXPECT_EQ(bright.mount.Get(), &root->GetTransform());
    EXPECT_FLOAT_EQ(bright.glow, 1) << "the subclass's own fields keep their defaults";
    EXPECT_FALSE(bright.Enabled());
    EXPECT_EQ(wallSwitch.lamp.Get(), &bright);
    EXPECT_EQ(wallSwitch.spares.at(0).Get(), &bright);
}

TEST_F(ReplaceDormantComponentTest, RefusesAClassThatIsNoSubclass) {
    std::unique_ptr<SceneObject> root = SceneObject::CreateDormant("Room");
    auto& lamp = root->AddComponent<Lamp>();
    ExpectError("LampSwitch cannot take the place of Lamp");
    EXPECT_EQ(ReplaceDormantComponent(lamp, TypeOf<LampSwitch>()), nullptr);
    // A refusal returns null and leaves the original in its place.
    EXPECT_EQ(root->Components()[1].get(), &lamp);
}

} // namespace
} // namespace engine
