/*
 * Checks a label that follows an object seen by one camera while it is itself drawn by another.
 * The fixture sets up both cameras, a target and the label; each test sets positions, steps a
 * frame and reads where the label stands.
 */
#include <gtest/gtest.h>

#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/loading/ui_camera.h"
#include "flow/loading/ui_follow_world_position.h"
#include "graphics/cameras/main_camera.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

class UIFollowing : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& main = SceneObject::Create("Main Camera");
        main.SetTag("MainCamera");
        main.AddComponent<engine::Camera>();
        main.AddComponent<MainCamera>();
        SceneObject& ui = SceneObject::Create("UI Camera");
        // The UI camera stands 100 units aside, so a label placed by the wrong camera would show
        // in the result.
        ui.GetTransform().SetPosition({100, 0, 0});
        ui.AddComponent<engine::Camera>();
        ui.AddComponent<UICamera>();
        target = &SceneObject::Create("Target").GetTransform();
        follower = &SceneObject::Create("Label").AddComponent<UIFollowWorldPosition>();
    }

    engine::Transform* target = nullptr;
    UIFollowWorldPosition* follower = nullptr;
};

TEST_F(UIFollowing, TheElementStandsWhereTheUICameraShowsTheObjectAtDepthZero) {
    target->SetPosition({2, 1, 10});
    follower->worldTransform = *target;
    Step();
    EXPECT_EQ(follower->uiCamera.Get(), UICamera::Instance()->GetCamera()) << "the UI camera's by default";
    // The target lies 2 right and 1 up as the main camera sees it. The same offset from the UI
    // camera gives 100 + 2 = 102 and 1, and the depth of 10 becomes 0.
    EXPECT_EQ(follower->GetTransform().Position(), (Vector3{102, 1, 0}));
}

TEST_F(UIFollowing, NothingMovesWithoutAnObjectToFollowOrAMainCamera) {
    follower->GetTransform().SetPosition({5, 5, 5});
    Step();
    EXPECT_EQ(follower->GetTransform().Position(), (Vector3{5, 5, 5}));
    follower->worldTransform = *target;
    // The label has a target by now, so the missing main camera is the one thing left to hold it
    // still.
    engine::DestroyImmediate(*engine::Camera::Main());
    Step();
    EXPECT_EQ(follower->GetTransform().Position(), (Vector3{5, 5, 5}));
}

} // namespace
} // namespace octolane
