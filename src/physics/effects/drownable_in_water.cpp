#include "physics/effects/drownable_in_water.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/run_end.h"

namespace octolane {

namespace {
constexpr float DepthToDrown = 1;      ///< World units under the surface.
constexpr double SecondsToDrown = 1.0; ///< Scaled seconds from going under to drowning.
} // namespace

void DrownableInWater::OnAuthored() { updateMode = UpdateMode::FixedUpdate; }

void DrownableInWater::OnUpdate() {
    if (isDrowningInWater) return;
    if (GetTransform().Position().y < waterLevel - DepthToDrown) StartRoutine(Drown());
}

engine::Routine DrownableInWater::Drown() {
    isDrowningInWater = true;
    DrowingInWater.Raise();
    engine::SceneObject& splash = engine::Instantiate(*splashFx);
    engine::Vector3 at = GetTransform().Position();
    splash.GetTransform().SetPosition({at.x, waterLevel, at.z});
    co_await engine::Seconds(SecondsToDrown);
    DrownInWater.Raise();
    if (actionAfterDrown == ActionAfterDrown::Lose) TryLose();
}

REFLECT_ENUM(ActionAfterDrown, None, Lose);
REFLECT(DrownableInWater, UpdateableBehaviour) { FIELDS(waterLevel, splashFx, actionAfterDrown, isDrowningInWater); }

} // namespace octolane
