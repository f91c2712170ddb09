/*
 * Copies its fields into the render settings on waking and builds a gradient sky from them, so
 * later changes to the fields do not reach the settings by themselves. The settings are shared, so
 * whichever component wakes last decides the look. On destruction it takes back its sky, while the
 * ambient and fog values stay as written.
 */
#include "engine/render/scene/scene_lighting.h"

#include "engine/render/resources/material.h"
#include "engine/render/resources/shader.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/world.h"

namespace engine {

void SceneLighting::OnWake() {
    RenderSettingsValues& settings = RenderSettings::Get();
    settings.ambientMode = AmbientMode::Trilight;
    settings.ambientSkyColor = ambientSkyColor;
    settings.ambientEquatorColor = ambientEquatorColor;
    settings.ambientGroundColor = ambientGroundColor;
    settings.ambientIntensity = ambientIntensity;
    settings.fog = fog;
    settings.fogColor = fogColor;
    // The start and end distances set below apply to the linear mode.
    settings.fogMode = FogMode::Linear;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;

    Material& gradient = Material::Create("Skybox/Gradient", Object().Name() + " Sky");
    gradient.SetColor(ShaderProperty::SkyColor(), skyColor);
    gradient.SetColor(ShaderProperty::HorizonColor(), fogColor);
    gradient.SetColor(ShaderProperty::GroundColor(), groundColor);
    gradient.SetFloat(ShaderProperty::SkyHeight(), skyHeight);
    // Remembered so that OnDestroy can find the material even after the settings have moved on to
    // another skybox.
    sky = gradient;
    settings.skybox = gradient;
}

void SceneLighting::OnDestroy() {
    Material* gradient = sky.Get();
    if (!gradient) return;
    // Cleared only if it is still this sky, so that a skybox set since by something else survives.
    if (RenderSettings::Get().skybox == gradient) RenderSettings::Get().skybox = {};
    Destroy(*gradient);
}

REFLECT(SceneLighting, Component) {
    FIELDS(skyColor, groundColor, skyHeight, ambientSkyColor, ambientEquatorColor, ambientGroundColor, ambientIntensity,
           fog, fogColor, fogStartDistance, fogEndDistance);
}

} // namespace engine
