/*
 * Tests how the pointer follows a world target across two cameras and how the taxi is spawned. The
 * target's place in the main camera's view is carried over to the UI camera's frame, kept within
 * the frame's margin, and shown with an arrow only when the target lies beyond it. The spawn test
 * builds the template, spawn point and follow camera first, because the change to the waiting
 * state makes the car at once, with no frame stepped.
 */
#include <gtest/gtest.h>

#include "engine/cameras/virtual_camera.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/loading/ui_camera.h"
#include "flow/state/game_state_machine.h"
#include "games/mirlow/hud/spot_indicator.h"
#include "games/mirlow/taxi/player_car.h"
#include "games/mirlow/taxi/spawn_point.h"
#include "graphics/cameras/main_camera.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// A main camera looking along +Z and a UI camera beside it that sees a 10 × 10 frame straight ahead, at the same
/// depth as the targets.
class SpotPointer : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& main = SceneObject::Create("Main Camera");
        main.AddComponent<engine::Camera>();
        main.AddComponent<MainCamera>();
        SceneObject& ui = SceneObject::Create("UI Camera");
        ui.GetTransform().SetPosition({100, 0, 0});
        ui.AddComponent<engine::Camera>();
        ui.AddComponent<UICamera>();

        SceneObject& frame = SceneObject::Create("Frame");
        frame.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
        // With equal depths and like cameras, one unit off the main camera's axis is one unit in
        // the frame: a target at (0.5, -0.5, 10) puts the pointer at (0.5, -0.5).
        frame.GetTransform().SetPosition({100, 0, 10});
        SceneObject& pointer = SceneObject::Create("Pointer", &frame.GetTransform());
        pointer.SetActive(false);
        // Anchored at the frame's centre, like the frame rectangle that it is kept in.
        pointer.AddComponent<engine::RectTransform>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        indicator = &pointer.AddComponent<MRW_SpotIndicator>();
        SceneObject& visual = SceneObject::Create("Visual", &pointer.GetTransform());
        canvasGroup = &visual.AddComponent<engine::CanvasGroup>();
        // Starting at zero makes a later alpha of 1 the pointer's own doing.
        canvasGroup->SetAlpha(0);
        indicator->canvasGroup = *canvasGroup;
        indicator->graphic = SceneObject::Create("Arrow", &pointer.GetTransform()).GetTransform();
        // The margin comes off both sides: 10 wide less 2 times 1 leaves 8, so the pointer can go
        // 4 units from the centre.
        indicator->parentFrameMargin = 1;
        target = &SceneObject::Create("Target").GetTransform();
        indicator->worldTransform = *target;
        pointer.SetActive(true);
    }

    engine::Vector2 Anchored() { return indicator->Object().GetComponent<engine::RectTransform>()->AnchoredPosition(); }

    MRW_SpotIndicator* indicator = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(SpotPointer, ATargetInsideTheShrunkFrameHidesThePointer) {
    target->SetPosition({0.5f, -0.5f, 10});
    Step(30);
    EXPECT_EQ(indicator->parentFrameRect.width, 8);
    EXPECT_NEAR(Anchored().x, 0.5f, 1e-3f);
    EXPECT_NEAR(Anchored().y, -0.5f, 1e-3f);
    EXPECT_EQ(canvasGroup->Alpha(), 0);
}

TEST_F(SpotPointer, ATargetBeyondTheEdgeIsPinnedToItAndShowsThePointer) {
    target->SetPosition({40, 0, 10});
    // The steps leave time for the alpha to reach exactly 1 before it is compared.
    Step(30);
    EXPECT_NEAR(Anchored().x, 4, 1e-3f);
    EXPECT_NEAR(Anchored().y, 0, 1e-3f);
    EXPECT_EQ(canvasGroup->Alpha(), 1);
    // Angles run counterclockwise from an arrow that points up at 0, so left is 90, down 180 and
    // right 270.
    EXPECT_NEAR(indicator->graphic->EulerAngles().z, 270, 1e-2f) << "the arrow points right";

    target->SetPosition({0, -40, 10});
    Step(30);
    EXPECT_NEAR(Anchored().y, -4, 1e-3f);
    EXPECT_NEAR(indicator->graphic->EulerAngles().z, 180, 1e-2f) << "the arrow points down";
    target->SetPosition({0, 0, 10});
    Step(30);
    EXPECT_EQ(canvasGroup->Alpha(), 0);
}

using TaxiSpawn = engine::testing::EngineTest;

TEST_F(TaxiSpawn, TheTaxiAppearsWhenTheLevelWaitsAndTheCameraFollowsIt) {
    SceneObject& prefab = SceneObject::Create("Taxi Template");
    // The template is itself a car in the scene, put well away from the spawn place, so the
    // position checked below can tell it from the car that is spawned.
    prefab.GetTransform().SetPosition({-50, 0, 0});
    auto& templateCar = prefab.AddComponent<MRW_PlayerCar>();
    templateCar.cameraTarget = SceneObject::Create("Camera Target", &prefab.GetTransform()).GetTransform();

    SceneObject& spawnObject = SceneObject::Create("Spawn");
    spawnObject.SetActive(false);
    spawnObject.GetTransform().SetEulerAngles({0, 90, 0});
    auto& spawn = spawnObject.AddComponent<MRW_SpawnPoint>();
    SceneObject& place = SceneObject::Create("Place");
    place.GetTransform().SetPosition({3, 0, 7});
    // The place gives only the position. The heading of 90 degrees comes from the spawn object,
    // since Place is left unrotated.
    spawn.spawnPoint = place.GetTransform();
    spawn.playerCarPrefab = prefab;
    spawnObject.SetActive(true);

    SceneObject& cameraObject = SceneObject::Create("Follow Camera");
    auto& camera = cameraObject.AddComponent<engine::VirtualCamera>();
    cameraObject.AddComponent<MRW_VirtualCamera>();

    SceneObject::Create("Game").AddComponent<GameStateMachine>().SetWaitingToPlay();
    MRW_PlayerCar* car = MRW_PlayerCar::Instance();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car, &templateCar);
    EXPECT_EQ(car->GetTransform().Position(), (Vector3{3, 0, 7}));
    EXPECT_NEAR(car->GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(camera.Follow(), car->cameraTarget.Get());
    EXPECT_EQ(camera.LookAt(), car->cameraTarget.Get());
}

} // namespace
} // namespace octolane
