/*
 * Plays one cannonball's flight in a single routine: the marker grows where the ball will fall
 * while the ball arcs over, then the ball is hidden, the marker shrinks and the splash appears.
 * The object destroys itself at the end, so an instance serves for one shot.
 */
#include "games/pondrel/level/shoot.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/transform_shortcuts.h"
#include "tween/motion/jump_coroutine.h"

namespace octolane {
namespace {

constexpr engine::Vector3 AimLift{0, 0.01f, 0}; ///< Keeps the marker above the water it lies on.
constexpr float AimStartScale = 0.25f;
constexpr float AimGrowSeconds = 0.5f;
constexpr float AimShrinkSeconds = 0.125f;
constexpr double AfterShrinkSeconds = 0.25;

} // namespace

void PDL_Shoot::AnimateTravel(float duration, engine::Vector3 from, engine::Vector3 to, float height) {
    StartRoutine(Travel(duration, from, to, height));
}

engine::Routine PDL_Shoot::Travel(float duration, engine::Vector3 from, engine::Vector3 to, float height) {
    if (targetAim) {
        engine::Transform& aim = *targetAim;
        aim.Object().SetActive(true);
        aim.SetPosition(to + AimLift);
        // Read before the tween, which starts the marker at a quarter of its size and needs the
        // full one to grow back to.
        engine::Vector3 full = aim.LocalScale();
        engine::TransformTween::ScaleFromTo(aim, AimGrowSeconds, engine::Vector3::One() * AimStartScale, full)
            .SetEase(EaseType::BounceOut);
    }
    projectile->Object().SetActive(true);
    co_await TransformCoroutineExtensions::JumpPositionToCoroutine(projectile, duration, {}, from, {}, to, height,
                                                                   EaseType::QuadInOut);

    projectile->Object().SetActive(false);
    if (targetAim) {
        engine::TransformTween::ScaleTo(*targetAim, AimShrinkSeconds, 0.0f).SetEase(EaseType::QuadInOut);
        // Twice the shrinking time, so the tween ends before the object is destroyed.
        co_await engine::Seconds(AfterShrinkSeconds);
    }
    // The projectile is hidden but still there, so its position gives the place of the splash.
    if (splashFXPrefab) splashFXPrefab->Instantiate(projectile->Position(), engine::Quaternion::Identity());
    engine::Destroy(Object());
}

REFLECT(PDL_Shoot, engine::Component) { FIELDS(projectile, targetAim, splashFXPrefab); }

} // namespace octolane
