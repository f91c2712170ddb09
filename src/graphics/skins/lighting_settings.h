#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/component.h"

namespace octolane {

/// A full copy of the render settings (sky, ambient light, fog, reflections), read from and applied to the scene.
class LightingSettings : public engine::Component {
public:
    engine::Color ambientLight() const { return ambientSkyColor; }

    /// Every field into the render settings; the snapshot itself stays as it is.
    void ApplyToScene();
    void ApplyToSettings() { ApplyToScene(); }
    void GetFromScene();
    void GetFromSettings() { GetFromScene(); }
    /// Names of the settings that differ from the scene's, joined by ", "; "" when none does.
    bool IsDifferentFromScene(std::string& message) const;

private:
    REFLECT_FRIEND(LightingSettings);

    engine::Ref<engine::Material> skybox;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    engine::Color ambientSkyColor{0, 0, 0, 0};
    engine::Color ambientEquatorColor = engine::Color::White();
    engine::Color ambientGroundColor = engine::Color::White();
    float ambientIntensity = 1.0f;
    bool fog = false;
    engine::Color fogColor{0, 0, 0, 0};
    float fogDensity = 0.0f;     ///< Per world unit.
    float fogEndDistance = 0.0f; ///< World units.
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStartDistance = 0.0f; ///< World units.
    float haloStrength = 0.0f;
    engine::Ref<engine::Texture> customReflection;
    engine::DefaultReflectionMode defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 0; ///< Pixels.
    float flareFadeSpeed = 0.0f;
    float flareStrength = 0.0f;
    int reflectionBounces = 0;
    float reflectionIntensity = 0.0f;
    engine::Color subtractiveShadowColor{0.42f, 0.478f, 0.62f, 1};
};

} // namespace octolane
