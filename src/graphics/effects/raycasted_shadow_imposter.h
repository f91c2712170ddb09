#pragma once

#include "app/scheduling/updateable_behaviour.h"

namespace octolane {

/// Keeps a flat shadow on the surface below its parent, after everything else has moved.
class RaycastedShadowImposter : public UpdateableBehaviour {
public:
    void OnAuthored() override;

protected:
    void OnUpdate() override;

private:
    REFLECT_FRIEND(RaycastedShadowImposter);

    float raycastLength = 10.0f;    ///< World units above the shadow that the ray starts.
    float upDecalFromFloor = 0.05f; ///< World units above the surface.
    float minY = 0.0f;              ///< The lowest surface height the shadow sits on.
};

} // namespace octolane
