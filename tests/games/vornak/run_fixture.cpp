/*
 * Builds a small game in a temporary content folder and loads its one scene, so the run tests need
 * none of the real levels. SetUp prepares the folder and listens for run states, LoadRoad writes
 * and loads the scene, and StartPlaying takes the game into play. Tests that need more files write
 * them between SetUp and LoadRoad.
 */
#include "run_fixture.h"

#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/render/window/window.h"

namespace octolane::testing {
namespace {

// The tests find objects by these names and paths, so renaming one breaks them. The road's box is
// centred at y = -0.5 and 1 high, which puts its surface at y = 0, and it runs from z = -10 to z =
// 310. The ground ray starts at 0.5 and reaches 0.8 down, so it ends 0.3 below the surface of a
// car's road.
constexpr const char* Road = R"(
- name: Camera
  tag: MainCamera
  at: [0, 12, -14]
  rotation: [30, 0, 0]
  components: [Camera: {}]
- name: Game
  components:
    - GameStateMachine: {}
    - VNK_GameRunStateMachine: {}
    - VNK_GameRun: {collectedGems: Gems}
  children:
    - {name: Gems, components: [VNK_GameRunGemCounter: {}]}
- name: Road
  at: [0, -0.5, 150]
  components: [BoxCollider: {size: [12, 1, 320]}]
- {name: Splash, active: false}
- name: Car
  at: {carAt}
  components:
    - Rigidbody: {mass: 1, axisLocks: Rotation, collisionDetectionMode: Continuous}
    - VehicleController:
        rigidbody: .
        collider: Hull
        orientedBody: .
        groundCasters: {casters: [{raycast: Ground Ray}]}
        acceleration: 30
        maxForwardSpeed: 12
        maxGroundSpeed: 12
    - DPadInputController: {}
    - deprecated_VehicleSteeringController: {vehicleController: ., yawPivot: ., inputController: ., steeringMode: DragRotation}
    - VNK_AccelerationController:
        playerController: .
        fuelTank: Tank
        noAccelerationFriction: 4
        initialBurstSustainCurve: {keys: [{time: 0, value: 1}, {time: 1, value: 0}]}
    - DrownableInWater: {waterLevel: -3, splashFx: /Splash}
    - VNK_PlayerCarController:
        rigidbody: .
        collider: Hull
        vehicleController: .
        accelerationController: .
        steeringController: .
        drownableInWater: .
        graphic: .
        nitroBallCollectFX: fx/pop
        bigNitroBallCollectFX: fx/big-pop
        gemCollectFX: fx/gem-pop
    - VNK_PlayerCar: {graphic: .}
  children:
    - name: Hull
      components: [BoxCollider: {center: [0, 0.5, 0], size: [1.6, 1, 3]}]
    - name: Ground Ray
      at: [0, 0.5, 0]
      components: [PhysicRaycast: {direction: [0, -0.8, 0]}]
    - {name: Tank, components: [VNK_PlayerCarFuelTank: {}]}
- name: Gem Phase Prompt
  components:
    - RectTransform: {}
    - Canvas: {renderMode: ScreenSpaceOverlay}
    - GraphicRaycaster: {}
    - VNK_StartGemCollectPhaseOverlay: {overlay: Panel, startTouchZone: Panel}
  children:
    - name: Panel
      components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}, CanvasGroup: {alpha: 0}, Touchable: {}]
)";

} // namespace

void VornakRunTest::SetUp() {
    EngineTest::SetUp();
    engine::Window::SetSize(540, 960);
    // The root is set before the first Write, which builds its paths from it. The shell content is
    // copied in beside the game's own so that scene text can use shell objects such as the HUD.
    root = dataFolder / "content";
    engine::Content::SetRoot(root);
    engine::Content::SetGame("vornak");
    Write("Game Project.yaml", "class: GameProject\ngameTitle: Vornak\npreferencePath: vornak\n");
    Write("fx/pop.yaml", "name: Pop\n");
    Write("fx/big-pop.yaml", "name: Big Pop\n");
    Write("fx/gem-pop.yaml", "name: Gem Pop\n");
    std::filesystem::create_directories(root / "common");
    std::filesystem::copy(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content/common/shell", root / "common/shell",
                          std::filesystem::copy_options::recursive);
    // Listening begins before any scene is loaded, so the record includes the first state the run
    // announces.
    VNK_GameRunStateMachine::OnStateChanged().Add(this, &VornakRunTest::NoteRunState);
}

// Names are relative to the game's own folder, and folders on the way are created as needed.
// Writing a name again replaces the file's text.
void VornakRunTest::Write(std::string_view name, std::string_view text) {
    std::filesystem::path file = root / "games" / "vornak" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The objects are appended to the scene's list, so their text has to consist of top-level entries.
// A test that wants the car elsewhere sets carAt before this call, as the value is put into the
// text here. The single step lets the loaded components start.
void VornakRunTest::LoadRoad(std::string_view objects) {
    std::string road = Road;
    road.replace(road.find("{carAt}"), 7, carAt);
    Write("scenes/Road.yaml", road + std::string(objects));
    ASSERT_NE(engine::SceneLoading::LoadNow("Road"), nullptr);
    Steps(1);
}

// The speed is read inside the announcement itself, because the burst of the next phase can follow
// in the same frame and would hide how slow the car was.
void VornakRunTest::NoteRunState(VNK_GameRunState state) {
    runStates.push_back(state);
    if (state == VNK_GameRunState::NitroCollectEnded)
        speedAtFinish = Get<engine::Rigidbody>("Car").Velocity().Magnitude();
}

// The game passes through waiting before it plays, in the same order as a real start.
void VornakRunTest::StartPlaying() {
    Game().SetWaitingToPlay();
    Game().SetStartPlaying();
}

} // namespace octolane::testing
