#pragma once

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

/// One cannonball in flight, with the marker that shows on the water where it will fall.
class PDL_Shoot : public engine::Component {
public:
    engine::Ref<engine::Transform> projectile;
    engine::Ref<engine::Transform> targetAim; ///< May be absent.
    engine::Ref<engine::Template> splashFXPrefab;

    void AnimateTravel(float duration, engine::Vector3 from, engine::Vector3 to, float height);

private:
    engine::Routine Travel(float duration, engine::Vector3 from, engine::Vector3 to, float height);
};

} // namespace octolane
