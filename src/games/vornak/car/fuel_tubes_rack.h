#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "flow/counters/float_counter.h"

namespace octolane {

/// The fuel of the player's car: nitro balls fill it, the gem phase burns it.
class VNK_PlayerCarFuelTank : public FloatCounter {};

/// One tube of the fuel gauge, whose fill mesh stretches along x with its level.
class VNK_FuelTube : public engine::Component {
public:
    float FuelLevel() const { return _fuelLevel; }
    /// Clamped to 0..1.
    void SetFuelLevel(float value);

    void OnWake() override;

    engine::Ref<engine::Transform> fillMesh;
    engine::Vector3 initialScale; ///< The fill mesh's local scale when the tube woke.

private:
    REFLECT_FRIEND(VNK_FuelTube);

    float _fuelLevel = 0; ///< 0..1.
};

/// What the fuel gauge does with a tube that runs dry.
enum class ActionWhenTubeEmpty : int32_t {
    Nothing = 0, ///< It stays shown.
    Hide = 1,    ///< It is deactivated.
    Throw = 2,   ///< It is deactivated and a loose copy is thrown off the car.
};

/// The fuel gauge on the car: a rack of tubes that fill one after another as fuel comes in, and empty backwards as it
/// burns, hiding or throwing off each tube that runs dry.
class VNK_FuelTubesRack : public engine::Component {
public:
    using ActionWhenTubeEmpty = octolane::ActionWhenTubeEmpty;

    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<VNK_PlayerCarFuelTank> fuelTank;
    float fuelQtyPerTube = 10;                        ///< Fuel that fills one tube.
    std::vector<engine::Ref<VNK_FuelTube>> fuelTubes; ///< First tube first.
    ActionWhenTubeEmpty actionWhenTubeEmpty = ActionWhenTubeEmpty::Nothing;
    engine::Ref<engine::Template> throwableTubePrefab; ///< Has a body; thrown in place of an emptied tube.
    engine::Ref<engine::Rigidbody> playerCarRigidbody;
    int latestTubeIndex = 0; ///< The tube that holds the last fuel.

private:
    REFLECT_FRIEND(VNK_FuelTubesRack);

    void FuelSet(float value);
    void FuelIncreased(float value, float increase);
    void FuelDecreased(float value, float decrease);
    void Fill(float increase);
    void Drain(float decrease);
    void TubeEmptied(VNK_FuelTube& tube);
    engine::Routine Throw(engine::Ref<VNK_FuelTube> tube);
    VNK_FuelTube& LatestTube() const { return *fuelTubes.at(static_cast<size_t>(latestTubeIndex)); }
    bool IsLastTube() const { return latestTubeIndex + 1 >= static_cast<int>(fuelTubes.size()); }
};

} // namespace octolane
