#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

/// The light and air of the scene it is in: when it wakes it sets the render settings' ambient light and fog, and a
/// gradient sky whose horizon is the fog's colour, so that the world's far edge melts into the sky. A level's base
/// scene carries one, so that each game brings its own time of day.
class SceneLighting : public Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    Color skyColor{0.36f, 0.62f, 0.92f, 1};    ///< The top of the sky.
    Color groundColor{0.62f, 0.66f, 0.70f, 1}; ///< Below the horizon, where no ground is drawn.
    /// Degrees above the horizon at which the sky is all skyColor, and below it at which it is all groundColor. A
    /// camera that looks down sees only a low strip of sky, which shows its gradient only when this is low too.
    float skyHeight = 90;
    Color ambientSkyColor{0.40f, 0.47f, 0.60f, 1};     ///< Light from above.
    Color ambientEquatorColor{0.34f, 0.38f, 0.45f, 1}; ///< Light from the sides.
    Color ambientGroundColor{0.24f, 0.24f, 0.28f, 1};  ///< Light from below.
    float ambientIntensity = 1;
    bool fog = true;
    Color fogColor{0.80f, 0.88f, 0.95f, 1}; ///< Also the sky at the horizon.
    float fogStartDistance = 25;            ///< World units from the camera.
    float fogEndDistance = 100;             ///< World units from the camera; beyond it all is fog.

private:
    Ref<Material> sky;
};

} // namespace engine
