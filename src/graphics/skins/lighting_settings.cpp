/*
 * Moves a set of lighting values between this component and the global render settings, and
 * reports where the two differ. GetFromScene overwrites the component, ApplyToScene overwrites the
 * scene, and IsDifferentFromScene changes neither. All three go through the same 21 settings,
 * which are also the reflected fields. A setting left out of one of these lists would be lost in
 * that direction, go unreported or not be serialised.
 */
#include "graphics/skins/lighting_settings.h"

#include <vector>

#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

using engine::RenderSettings;

// Overwrites the scene's values without keeping them; a caller that wants them back must first
// read them into another LightingSettings with GetFromScene.
void LightingSettings::ApplyToScene() {
    engine::RenderSettingsValues& scene = RenderSettings::Get();
    scene.skybox = skybox;
    scene.ambientEquatorColor = ambientEquatorColor;
    scene.ambientGroundColor = ambientGroundColor;
    scene.ambientIntensity = ambientIntensity;
    // Called before the ambient mode and sky colour are assigned, so that the stored values of
    // those two stand, whatever the call itself writes to them.
    RenderSettings::SetAmbientLight(ambientSkyColor);
    scene.ambientMode = ambientMode;
    scene.ambientSkyColor = ambientSkyColor;
    scene.customReflection = customReflection;
    scene.defaultReflectionMode = defaultReflectionMode;
    scene.defaultReflectionResolution = defaultReflectionResolution;
    scene.flareFadeSpeed = flareFadeSpeed;
    scene.flareStrength = flareStrength;
    scene.fog = fog;
    scene.fogColor = fogColor;
    scene.fogDensity = fogDensity;
    scene.fogEndDistance = fogEndDistance;
    scene.fogMode = fogMode;
    scene.fogStartDistance = fogStartDistance;
    scene.haloStrength = haloStrength;
    scene.reflectionBounces = reflectionBounces;
    scene.reflectionIntensity = reflectionIntensity;
    scene.subtractiveShadowColor = subtractiveShadowColor;
    // Comes last, so that the environment is updated from the complete set of new values and not
    // from a mix of old and new.
    RenderSettings::UpdateEnvironment();
}

// Discards what the component held before. A comparison made straight afterwards finds no
// difference, as long as no float is NaN, which never equals itself.
void LightingSettings::GetFromScene() {
    const engine::RenderSettingsValues& scene = RenderSettings::Get();
    skybox = scene.skybox;
    ambientMode = scene.ambientMode;
    ambientSkyColor = scene.ambientSkyColor;
    ambientEquatorColor = scene.ambientEquatorColor;
    ambientGroundColor = scene.ambientGroundColor;
    ambientIntensity = scene.ambientIntensity;
    fog = scene.fog;
    fogColor = scene.fogColor;
    fogDensity = scene.fogDensity;
    fogEndDistance = scene.fogEndDistance;
    fogMode = scene.fogMode;
    fogStartDistance = scene.fogStartDistance;
    haloStrength = scene.haloStrength;
    customReflection = scene.customReflection;
    defaultReflectionMode = scene.defaultReflectionMode;
    defaultReflectionResolution = scene.defaultReflectionResolution;
    flareFadeSpeed = scene.flareFadeSpeed;
    flareStrength = scene.flareStrength;
    reflectionBounces = scene.reflectionBounces;
    reflectionIntensity = scene.reflectionIntensity;
    subtractiveShadowColor = scene.subtractiveShadowColor;
}

namespace {

/// Exact equality: colours component by component, not within the engine's tolerance.
bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Serves the plain values: floats, ints, bools and enums. For two colours the overload above wins,
// because a non-template function is preferred to an equally good template.
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
// Compares references by identity: two separate materials with equal contents count as different,
// and two empty references count as the same.
template <class T>
bool Same(const engine::Ref<T>& a, const engine::Ref<T>& b) {
    return a.Get() == b.Get();
}

} // namespace

// Overwrites message on each call, whatever it held. If just fog and fogDensity differ, it names
// those two and the result is true.
bool LightingSettings::IsDifferentFromScene(std::string& message) const {
    const engine::RenderSettingsValues& scene = RenderSettings::Get();
    std::vector<std::string> differing;
    // The parameters are generic, so one lambda takes every field type and leaves the choice of
    // comparison to the Same overloads.
    auto compare = [&](const char* name, const auto& mine, const auto& theirs) {
        if (!Same(mine, theirs)) differing.emplace_back(name);
    };
    // The names are typed by hand beside each pair, so a renamed field needs its string changed
    // too. The order of these calls is the order of the names in the message.
    compare("skybox", skybox, scene.skybox);
    compare("ambientMode", ambientMode, scene.ambientMode);
    compare("ambientSkyColor", ambientSkyColor, scene.ambientSkyColor);
    compare("ambientEquatorColor", ambientEquatorColor, scene.ambientEquatorColor);
    compare("ambientGroundColor", ambientGroundColor, scene.ambientGroundColor);
    compare("ambientIntensity", ambientIntensity, scene.ambientIntensity);
    compare("fog", fog, scene.fog);
    compare("fogColor", fogColor, scene.fogColor);
    compare("fogMode", fogMode, scene.fogMode);
    compare("fogDensity", fogDensity, scene.fogDensity);
    compare("fogStartDistance", fogStartDistance, scene.fogStartDistance);
    compare("fogEndDistance", fogEndDistance, scene.fogEndDistance);
    compare("haloStrength", haloStrength, scene.haloStrength);
    compare("flareFadeSpeed", flareFadeSpeed, scene.flareFadeSpeed);
    compare("flareStrength", flareStrength, scene.flareStrength);
    compare("customReflection", customReflection, scene.customReflection);
    compare("defaultReflectionMode", defaultReflectionMode, scene.defaultReflectionMode);
    compare("defaultReflectionResolution", defaultReflectionResolution, scene.defaultReflectionResolution);
    compare("reflectionBounces", reflectionBounces, scene.reflectionBounces);
    compare("reflectionIntensity", reflectionIntensity, scene.reflectionIntensity);
    compare("subtractiveShadowColor", subtractiveShadowColor, scene.subtractiveShadowColor);
    message = ListAndArrayExtensions::ToCsvString(differing);
    return !differing.empty();
}

REFLECT(LightingSettings, engine::Component) {
    FIELDS(skybox, ambientMode, ambientSkyColor, ambientEquatorColor, ambientGroundColor, ambientIntensity, fog,
           fogColor, fogDensity, fogEndDistance, fogMode, fogStartDistance, haloStrength, customReflection,
           defaultReflectionMode, defaultReflectionResolution, flareFadeSpeed, flareStrength, reflectionBounces,
           reflectionIntensity, subtractiveShadowColor);
}

} // namespace octolane
