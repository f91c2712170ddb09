#include "engine/render/scene/light.h"

#include "engine/render/pipeline/frame_state.h"

namespace engine {

REFLECT_ENUM(LightType, Directional, Point)
REFLECT_ENUM(LightShadows, None, Hard, Soft)
REFLECT(Light, Component) {
    FIELDS(type, color, intensity, shadows, shadowStrength, range, shadowResolution, shadowDistance);
}

void Light::OnEnable() { FrameState::Get().Register(FrameState::Get().lights, this); }

void Light::OnDisable() { FrameState::Get().Unregister(FrameState::Get().lights, this); }

} // namespace engine
