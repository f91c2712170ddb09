#pragma once

#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

/// A sun: light that comes from far away along the object's forward, the same everywhere, and casts shadows.
class Light : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    float ShadowStrength() const { return shadowStrength; }
    /// Pixels of the shadow map's side.
    int ShadowResolution() const { return shadowResolution; }
    void SetShadowResolution(int value) { shadowResolution = value; }
    /// World units around the camera that the shadow map covers.
    float ShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float value) { shadowDistance = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(Light);

    Color color{1.0f, 0.95f, 0.84f, 1.0f}; ///< A warm sun.
    float intensity = 0.85f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.6f;
    /// Texels of the shadow map's side, in which the shadow's blur and biases are measured; a soft shadow's map
    /// holds half as many, which its blur spans as well.
    int shadowResolution = 2048;
    float shadowDistance = 60.0f; ///< World units.
};

} // namespace engine
