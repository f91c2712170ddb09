/*
 * Builds the yard that the parking tests play in: a content folder made of links to the game's
 * own, with one scene written by the test. Setting up links the content and listens for new cars,
 * loading writes the scene and starts play, and the helpers then place cars and step until
 * something happens.
 */
#include "yard_fixture.h"

#include <fstream>

#include "engine/content/content.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "games/halvoy/garage.h"

namespace octolane::testing {
namespace {

// The quay's box spans x -20 to 20 and z -10 to 20 with its top at y 0, so a car beyond those
// edges falls. Two slots make a level of two cars.
constexpr const char* Yard = R"(
- name: Main Camera
  tag: MainCamera
  at: [0, 30, -4]
  rotation: [70, 0, 0]
  components: [Camera: {}, MainCamera: {}]
- name: Flow
  components: [GameStateMachine: {}, HVY_LevelStateMachine: {}]
- name: Quay
  at: [0, -0.5, 5]
  components: [BoxCollider: {size: [40, 1, 30]}]
- name: Garage
  components: [HVY_Garage: {spawnPoint: Spawn, playerCarPrefab: cars/player-car}]
  children: [{name: Spawn}]
- {name: Left, use: slots/parking-slot, at: [-5, 0, 12]}
- {name: Right, use: slots/parking-slot, at: [5, 0, 12]}
)";

} // namespace

void YardTest::SetUp() {
    EngineTest::SetUp();
    // The game's own folders, beside a scenes folder of the test's.
    std::filesystem::path source = std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content";
    root = dataFolder / "content";
    std::filesystem::create_directories(root / "games" / "halvoy" / "scenes");
    std::filesystem::create_directory_symlink(source / "common", root / "common");
    // The scenes folder is left out because a real one was made above: a link of that name would
    // fail, and the yard must not be written into the source tree.
    for (const auto& entry : std::filesystem::directory_iterator(source / "games" / "halvoy"))
        if (entry.path().filename() != "scenes")
            std::filesystem::create_symlink(entry.path(), root / "games" / "halvoy" / entry.path().filename());
    engine::Content::SetRoot(root);
    engine::Content::SetGame("halvoy");
    // Must come before a yard is loaded, since the first car comes out during loading.
    HVY_Garage::SpawnPlayerCar().Add(this, &YardTest::Spawned);
}

void YardTest::TearDown() {
    // The event is reached through the class and not through a garage in the scene, so the fixture
    // has to take itself off before it goes.
    HVY_Garage::SpawnPlayerCar().Remove(this, &YardTest::Spawned);
    EngineTest::TearDown();
}

void YardTest::LoadYard(const std::string& extra) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the scene is read.
    std::ofstream(root / "games" / "halvoy" / "scenes" / "Yard.yaml", std::ios::binary) << Yard << extra;
    engine::Scene* yard = engine::SceneLoading::LoadNow("Yard");
    ASSERT_NE(yard, nullptr);
    engine::World::SetActiveScene(*yard);
    Step();
    Game().SetWaitingToPlay();
    Game().SetStartPlaying();
    Step(10);
}

HVY_ParkingSlot& YardTest::Slot(const char* name) {
    return *engine::World::FindScene("Yard")->Find(name)->GetComponent<HVY_ParkingSlot>();
}

// Sets the car down short of the point, moving along z so that drag alone stops it there. At speed
// 8 and drag 4, it starts 2 units before the point.
void YardTest::CoastTo(HVY_PlayerCar& car, engine::Vector3 point, float speed) {
    // Under a drag of d a second, a car coasts v / d units.
    float coasting = speed / Parking(car).controller->slowDownDrag;
    engine::Rigidbody& body = *Parking(car).rigidbody;
    body.GetTransform().SetPosition(point - engine::Vector3(0, 0, coasting) + engine::Vector3(0, 0.05f, 0));
    body.SetVelocity({0, 0, speed});
}

bool YardTest::StepUntilState(HVY_PlayerCar& car, ParkingState state, int frames) {
    // Guards against a car that is destroyed while the frames run: the wait then ends as false.
    engine::Ref<HVY_PlayerCar> watched(car);
    return StepUntil([&] { return watched && Parking(*watched).State() == state; }, frames);
}

// The list keeps an entry for a car that was removed, so its size counts the cars put out and this
// counts those still there.
int YardTest::LiveCars() const {
    int live = 0;
    for (const auto& car : cars)
        if (car) ++live;
    return live;
}

} // namespace octolane::testing
