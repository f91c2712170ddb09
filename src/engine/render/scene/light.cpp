/*
 * Keeps a light in the frame state's list of lights while it is enabled, and names the fields that
 * reflection handles.
 */
#include "engine/render/scene/light.h"

#include "engine/render/pipeline/frame_state.h"

namespace engine {

REFLECT_ENUM(LightShadows, None, Hard, Soft)
REFLECT(Light, Component) { FIELDS(color, intensity, shadows, shadowStrength, shadowResolution, shadowDistance); }

void Light::OnEnable() { FrameState::Get().Register(FrameState::Get().lights, this); }

void Light::OnDisable() { FrameState::Get().Unregister(FrameState::Get().lights, this); }

} // namespace engine
