#pragma once

namespace engine {
class Camera;
class Component;
} // namespace engine

namespace octolane::CameraUtil {

/// The camera of the scene's `MainCamera`, else the engine's main camera with a warning that the marker is
/// missing; nullptr, with a second warning, when there is neither. `from` is what the warnings point at.
engine::Camera* GetMainCamera(const engine::Component* from);

} // namespace octolane::CameraUtil
