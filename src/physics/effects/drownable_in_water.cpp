/*
 * Checks the object's height on each physics step and, once it is deep enough, runs a single timed
 * sequence: splash, first event, a wait, second event and perhaps a lost level. The splash copy is
 * prepared on waking and only placed and switched on when needed.
 */
#include "physics/effects/drownable_in_water.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/run_end.h"

namespace octolane {

namespace {
constexpr float DepthToDrown = 1;      ///< World units under the surface.
constexpr double SecondsToDrown = 1.0; ///< Scaled seconds from going under to drowning.
} // namespace

void DrownableInWater::OnAuthored() { updateMode = UpdateMode::FixedUpdate; }

void DrownableInWater::OnWake() {
    UpdateableBehaviour::OnWake();
    MakeSplash();
}

// Copied with the level and kept inactive, so that going under makes nothing.
void DrownableInWater::MakeSplash() {
    // Does nothing once a copy exists, so Drown can call it again to cover an effect assigned
    // after waking.
    if (splash || !splashFx) return;
    splash = engine::Ref<engine::SceneObject>(engine::Instantiate(*splashFx));
    splash->SetActive(false);
}

void DrownableInWater::OnDestroy() {
    // The copy is an object of its own, so it is removed explicitly along with this one.
    if (splash) engine::Destroy(*splash);
    UpdateableBehaviour::OnDestroy();
}

void DrownableInWater::OnUpdate() {
    if (isDrowningInWater) return;
    // With the water at 3, the body must be below 2; exactly 2 does not count.
    if (GetTransform().Position().y < waterLevel - DepthToDrown) StartRoutine(Drown());
}

engine::Routine DrownableInWater::Drown() {
    // Stays true afterwards, which keeps later updates from starting a second drowning.
    isDrowningInWater = true;
    DrowingInWater.Raise();
    MakeSplash();
    if (splash) {
        engine::Vector3 at = GetTransform().Position();
        // Placed at the surface above the body, and not moved along with it afterwards.
        splash->GetTransform().SetPosition({at.x, waterLevel, at.z});
        splash->SetActive(true);
    }
    co_await engine::Seconds(SecondsToDrown);
    DrownInWater.Raise();
    if (actionAfterDrown == ActionAfterDrown::Lose) TryLose();
}

REFLECT_ENUM(ActionAfterDrown, None, Lose);
REFLECT(DrownableInWater, UpdateableBehaviour) { FIELDS(waterLevel, splashFx, actionAfterDrown, isDrowningInWater); }

} // namespace octolane
