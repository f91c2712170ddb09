/*
 * Shows the tank's fuel as a row of tubes. The rack listens to the tank's set, increase and
 * decrease events and turns each amount into a share of one tube; what a tube cannot hold or give
 * is passed to its neighbour by recursion. latestTubeIndex is the shared position: filling moves
 * it forward, draining moves it back. A tube that runs dry is left, hidden or replaced by a thrown
 * copy.
 */
#include "games/vornak/car/fuel_tubes_rack.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/random/random_sources.h"

namespace octolane {
namespace {

constexpr float ThrowSideSpeed = 2;          ///< Units a second, either way.
constexpr float ThrowUpSpeed = 10;           ///< Units a second.
constexpr float ThrowBackSpeed = -6;         ///< Units a second along z.
constexpr float ThrowSpinRange = 0.5f;       ///< Half range of each random component of the spin axis.
constexpr float ThrowSpinSpeed = 1.5707964f; ///< Radians a second.

} // namespace

void VNK_FuelTube::SetFuelLevel(float value) {
    if (value == _fuelLevel) return;
    _fuelLevel = std::clamp(value, 0.0f, 1.0f);
    engine::Vector3 scale = initialScale;
    // The level replaces the x scale instead of multiplying it, so a full tube has x = 1 whatever
    // x the mesh woke with; y and z keep their waking values.
    scale.x = _fuelLevel;
    fillMesh->SetLocalScale(scale);
}

void VNK_FuelTube::OnWake() {
    _fuelLevel = 0;
    // Taken before the mesh is flattened, because SetFuelLevel rebuilds the scale from it.
    initialScale = fillMesh->LocalScale();
    engine::Vector3 empty = initialScale;
    empty.x = 0;
    fillMesh->SetLocalScale(empty);
}

void VNK_FuelTubesRack::OnWake() {
    for (const auto& tube : fuelTubes)
        tube->Object().SetActive(false);
    if (!fuelTubes.empty()) fuelTubes.front()->Object().SetActive(true);
    fuelTank->ValueSet.Add(this, &VNK_FuelTubesRack::FuelSet);
    fuelTank->ValueIncreased.Add(this, &VNK_FuelTubesRack::FuelIncreased);
    fuelTank->ValueDecreased.Add(this, &VNK_FuelTubesRack::FuelDecreased);
}

void VNK_FuelTubesRack::OnDestroy() {
    if (!fuelTank) return;
    fuelTank->ValueSet.Remove(this, &VNK_FuelTubesRack::FuelSet);
    fuelTank->ValueIncreased.Remove(this, &VNK_FuelTubesRack::FuelIncreased);
    fuelTank->ValueDecreased.Remove(this, &VNK_FuelTubesRack::FuelDecreased);
}

// A value set outright is shown as if the tank had been filled from empty.
void VNK_FuelTubesRack::FuelSet(float) {
    for (const auto& tube : fuelTubes) {
        tube->SetFuelLevel(0);
        tube->Object().SetActive(false);
    }
    // Has to be back at the first tube before Fill, which starts at the latest one. With 10 a tube
    // and at least three tubes, a value of 25 gives levels 1, 1 and 0.5.
    latestTubeIndex = 0;
    if (fuelTubes.empty()) return;
    fuelTubes.front()->Object().SetActive(true);
    if (fuelTank->Value() > 0) Fill(fuelTank->Value());
}

void VNK_FuelTubesRack::FuelIncreased(float, float increase) { Fill(increase); }

void VNK_FuelTubesRack::FuelDecreased(float, float decrease) { Drain(decrease); }

void VNK_FuelTubesRack::Fill(float increase) {
    if (fuelTubes.empty()) return;
    VNK_FuelTube& tube = LatestTube();
    float share = increase / fuelQtyPerTube;
    float level = tube.FuelLevel() + share;
    // With 10 a tube, a tube at 0.8 given 5 would reach 1.3: 0.2 tops it up and 10 * (0.5 - 0.2) =
    // 3 goes to the next. The last tube passes nothing on; its level is cut off at 1.
    if (level > 1 && !IsLastTube()) {
        float room = 1 - tube.FuelLevel();
        ++latestTubeIndex;
        VNK_FuelTube& next = LatestTube();
        next.Object().SetActive(true);
        next.SetFuelLevel(0);
        Fill(fuelQtyPerTube * (share - room));
        level = 1;
    }
    tube.SetFuelLevel(std::min(level, 1.0f));
}

void VNK_FuelTubesRack::Drain(float decrease) {
    if (fuelTubes.empty()) return;
    VNK_FuelTube& tube = LatestTube();
    float share = decrease / fuelQtyPerTube;
    float level = tube.FuelLevel() - share;
    // A tube that lands exactly on 0 stays the latest one and counts as emptied only when a later
    // drain asks it for more.
    if (level >= 0) {
        tube.SetFuelLevel(level);
        return;
    }
    if (latestTubeIndex > 0) {
        // Worked out while the tube still has its level: at 0.2 with 10 a tube, a drain of 5
        // leaves 10 * (0.5 - 0.2) = 3 for the tube before it.
        float rest = fuelQtyPerTube * (share - tube.FuelLevel());
        --latestTubeIndex;
        Drain(rest);
    }
    tube.SetFuelLevel(0);
    TubeEmptied(tube);
}

void VNK_FuelTubesRack::TubeEmptied(VNK_FuelTube& tube) {
    if (actionWhenTubeEmpty == ActionWhenTubeEmpty::Hide) tube.Object().SetActive(false);
    if (actionWhenTubeEmpty == ActionWhenTubeEmpty::Throw) StartRoutine(Throw(tube));
}

engine::Routine VNK_FuelTubesRack::Throw(engine::Ref<VNK_FuelTube> tube) {
    co_await engine::NextPhysicsStep();
    co_await engine::NextFrame();
    tube->Object().SetActive(false);
    const engine::Transform& place = tube->GetTransform();
    engine::SceneObject& thrown = throwableTubePrefab->Instantiate(place.Position(), place.Rotation());
    float side = RandomFloat::Range(-ThrowSideSpeed, ThrowSideSpeed);
    float spinX = RandomFloat::Range(-ThrowSpinRange, ThrowSpinRange);
    float spinY = RandomFloat::Range(-ThrowSpinRange, ThrowSpinRange);
    float spinZ = RandomFloat::Range(-ThrowSpinRange, ThrowSpinRange);
    engine::Rigidbody& body = *thrown.GetComponent<engine::Rigidbody>();
    // The car's velocity is included so that the tube flies off relative to the moving car; the
    // throw itself is not turned with the car's heading.
    body.SetVelocity(playerCarRigidbody->Velocity() + engine::Vector3(side, ThrowUpSpeed, ThrowBackSpeed));
    // Normalizing leaves only the axis random; the spin is a quarter turn a second.
    body.SetAngularVelocity(engine::Vector3(spinX, spinY, spinZ).Normalized() * ThrowSpinSpeed);
}

REFLECT_ENUM(ActionWhenTubeEmpty, Nothing, Hide, Throw);
REFLECT(VNK_PlayerCarFuelTank, FloatCounter) {}
REFLECT(VNK_FuelTube, engine::Component) { FIELDS(fillMesh, initialScale, _fuelLevel); }
REFLECT(VNK_FuelTubesRack, engine::Component) {
    FIELDS(fuelTank, fuelQtyPerTube, fuelTubes, actionWhenTubeEmpty, throwableTubePrefab, playerCarRigidbody,
           latestTubeIndex);
}

} // namespace octolane
