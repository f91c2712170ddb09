#pragma once

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/random/value_ranges.h"

namespace octolane {

/// A fort's cannon: lobs one projectile at a point of the water.
class PDL_BaseShooter : public engine::Component {
public:
    engine::Ref<engine::Template> shootPrefab;
    FloatRange travelTime{1.5f}; ///< Seconds of flight.
    FloatRange height{2};        ///< Units of the arc above the straight line at half time.

    void ShootAtPosition(engine::Vector3 point);

    void OnWake() override;
};

/// A cannon that fires cycles of shots along a zone of the water, scattered around each aimed point.
class PDL_ZoneShooter : public PDL_BaseShooter {
public:
    engine::Ref<engine::Transform> shootZoneStart;
    engine::Ref<engine::Transform> shootZoneEnd;
    float shootZoneRadius = 0; ///< Units of scatter around each aimed point.
    int fireCountPerCycle = 1;
    int shotCountPerFire = 1;
    float delayBetweenFires = 1;  ///< Seconds.
    float delayBetweenCycles = 1; ///< Seconds.
    bool isShooting = false;

    void OnStart() override;

private:
    engine::Routine ShootSequence();
    engine::Vector3 AimedPoint(int fire) const;
};

} // namespace octolane
