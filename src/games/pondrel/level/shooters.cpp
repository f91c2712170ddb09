#include "games/pondrel/level/shooters.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "games/pondrel/level/shoot.h"

namespace octolane {
namespace {

/// Splashes of the forts' shots that clear away at the same time, at most: a splash lives about a second, and a
/// cannon fires every half second or more.
constexpr int SplashesAtOnce = 4;

} // namespace

// The splashes of the shots take room made as the level loads, rather than as the first ones fall.
void PDL_BaseShooter::OnWake() {
    const PDL_Shoot* shoot = shootPrefab ? shootPrefab->Root().GetComponent<PDL_Shoot>() : nullptr;
    if (shoot && shoot->splashFXPrefab) engine::MakeParticleRoomFor(shoot->splashFXPrefab->Root(), SplashesAtOnce);
}

void PDL_BaseShooter::ShootAtPosition(engine::Vector3 point) {
    if (!shootPrefab) return;
    PDL_Shoot* shoot = shootPrefab->Instantiate<PDL_Shoot>();
    if (!shoot) return;
    shoot->AnimateTravel(travelTime.Value(), GetTransform().Position(), point, height.Value());
}

void PDL_ZoneShooter::OnStart() {
    if (shotCountPerFire != 1 && shootZoneRadius == 0)
        engine::Log::Error("Shot count per fire is greater than one, but shoot zone radius is zero", this);
    StartRoutine(ShootSequence());
}

engine::Vector3 PDL_ZoneShooter::AimedPoint(int fire) const {
    engine::Vector3 start = shootZoneStart->Position();
    if (fireCountPerCycle <= 1 || !shootZoneEnd) return start;
    float along = static_cast<float>(fire) / static_cast<float>(fireCountPerCycle - 1);
    return engine::Vector3::Lerp(start, shootZoneEnd->Position(), along);
}

engine::Routine PDL_ZoneShooter::ShootSequence() {
    isShooting = true;
    while (isShooting) {
        for (int fire = 0; fire < fireCountPerCycle; ++fire) {
            engine::Vector3 base = AimedPoint(fire);
            base.y = 0;
            for (int shot = 0; shot < shotCountPerFire; ++shot) {
                engine::Vector2 scatter = engine::Random::InsideUnitCircle() * shootZoneRadius * 2;
                ShootAtPosition(base + engine::Vector3{scatter.x, 0, scatter.y});
            }
            co_await engine::Seconds(delayBetweenFires);
        }
        co_await engine::Seconds(delayBetweenCycles);
    }
}

REFLECT(PDL_BaseShooter, engine::Component) { FIELDS(shootPrefab, travelTime, height); }
REFLECT(PDL_ZoneShooter, PDL_BaseShooter) {
    FIELDS(shootZoneStart, shootZoneEnd, shootZoneRadius, fireCountPerCycle, shotCountPerFire, delayBetweenFires,
           delayBetweenCycles, isShooting);
}

} // namespace octolane
