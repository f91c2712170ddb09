#pragma once

#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

/// A light: the sun (directional, along its forward, and the one that casts shadows) or a point light.
class Light : public Component {
public:
    LightType GetType() const { return type; }
    void SetType(LightType value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }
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

    LightType type = LightType::Directional;
    Color color{1.0f, 0.95f, 0.84f, 1.0f}; ///< A warm sun.
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.6f;
    float range = 10.0f;          ///< World units, for point lights.
    int shadowResolution = 2048;  ///< Pixels.
    float shadowDistance = 60.0f; ///< World units.
};

} // namespace engine
