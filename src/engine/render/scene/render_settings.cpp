/*
 * Holds one set of lighting values that callers read and write in place through Get. The sun and
 * the built-in sky are worked out from those values on request, so ActiveSun follows lights as
 * they are switched on and off, while the default sky is built once and then reused.
 */
#include "engine/render/scene/render_settings.h"

#include "engine/core/run.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/resources/material.h"
#include "engine/render/scene/light.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT_ENUM(AmbientMode, Skybox, Trilight, Flat, Custom)
REFLECT_ENUM(FogMode, Linear, Exponential, ExponentialSquared)
REFLECT_ENUM(DefaultReflectionMode, Skybox, Custom)

namespace {

/// The look of a world with nothing set: a pale blue sky that melts into the fog at the horizon.
constexpr Color DefaultSkyTop{0.36f, 0.62f, 0.92f, 1.0f};
constexpr Color DefaultSkyGround{0.62f, 0.66f, 0.70f, 1.0f};

struct SettingsState {
    RenderSettingsValues values;
    Ref<Material> defaultSkybox;
};
RunLocal<SettingsState> settings;

} // namespace

RenderSettingsValues& RenderSettings::Get() { return settings->values; }

Light* RenderSettings::ActiveSun() {
    // A sun that is set but inactive is passed over, and the search below takes its place.
    if (Light* sun = Get().sun.Get(); sun && sun->IsActiveAndEnabled()) return sun;
    Light* brightest = nullptr;
    for (Light* light : FrameState::Get().lights) {
        if (!light->IsActiveAndEnabled()) continue;
        // Strictly greater, so of equally bright lights the first in the list wins; with no active
        // light the result is nullptr.
        if (!brightest || light->Intensity() > brightest->Intensity()) brightest = light;
    }
    return brightest;
}

Material& RenderSettings::DefaultSkybox() {
    SettingsState& state = *settings;
    // The horizon takes the fog colour held at the moment of this first call.
    if (!state.defaultSkybox) {
        Material& sky = Material::Create("Skybox/Gradient", "Default Sky");
        sky.SetColor(ShaderProperty::SkyColor(), DefaultSkyTop);
        sky.SetColor(ShaderProperty::HorizonColor(), state.values.fogColor);
        sky.SetColor(ShaderProperty::GroundColor(), DefaultSkyGround);
        state.defaultSkybox = sky;
    }
    return *state.defaultSkybox;
}

} // namespace engine
