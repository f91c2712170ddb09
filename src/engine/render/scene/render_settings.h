#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {

class Light;
class Material;
class Texture;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };

/// The lighting of the world: ambient light, fog, the sky and the sun. Every value is stored and read back exactly
/// as written; drawing interprets them.
struct RenderSettingsValues {
    Ref<Material>
        skybox; ///< Drawn behind everything by cameras that clear to the sky; the built-in gradient when empty.
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.40f, 0.47f, 0.60f, 1.0f};     ///< Light from above (cool); the ambient light in Flat mode.
    Color ambientEquatorColor{0.34f, 0.38f, 0.45f, 1.0f}; ///< Light from the sides.
    Color ambientGroundColor{0.24f, 0.24f, 0.28f, 1.0f};  ///< Light from below.
    float ambientIntensity = 1.0f;
    bool fog = true;
    Color fogColor{0.80f, 0.88f, 0.95f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;       ///< For the exponential modes, per world unit.
    float fogStartDistance = 25.0f; ///< World units from the camera, for the linear mode.
    float fogEndDistance = 100.0f;
    float haloStrength = 0.5f;
    float flareFadeSpeed = 3.0f;
    float flareStrength = 1.0f;
    Ref<Texture> customReflection;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
    int reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    Ref<Light> sun; ///< The shadowing sun; the brightest active light when empty.
};

/// The run's render settings, read and written by name: `RenderSettings::Get().fogColor = ...`.
class RenderSettings {
public:
    static RenderSettingsValues& Get();
    /// The ambient light in Flat mode: the sky colour.
    static Color AmbientLight() { return Get().ambientSkyColor; }
    static void SetAmbientLight(Color value) { Get().ambientSkyColor = value; }
    /// The sun that lights and shadows this frame: the one set, or the brightest active light.
    static Light* ActiveSun();
    /// The built-in gradient sky, used when no skybox is set.
    static Material& DefaultSkybox();
    /// Nothing to recompute: ambient light is read each frame. Kept so that callers that ask for it can.
    static void UpdateEnvironment() {}
};

} // namespace engine
