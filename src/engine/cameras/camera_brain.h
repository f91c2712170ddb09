#pragma once

#include <optional>

#include "engine/cameras/virtual_camera.h"
#include "engine/scene/component.h"

namespace engine {

/// Sits on the real camera and shows the virtual camera of highest priority: each frame, after the virtual cameras
/// have moved, it puts its camera at that one's pose with its field of view, blending over `blendSeconds` when the
/// choice changes.
class CameraBrain : public Component {
public:
    /// The virtual camera shown now; nullptr when none is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blendFrom.has_value(); }
    void SetBlendSeconds(float value) { blendSeconds = value; }

    /// Chooses the camera to show and moves the real camera; the camera stage calls it each frame.
    void Drive(float seconds);
    /// Whether any brain shows the virtual camera.
    static bool IsLive(const VirtualCamera& camera);

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(CameraBrain);

    VirtualCamera* Choose() const;
    void Apply(const CameraPose& pose);

    float blendSeconds = 0.0f; ///< Seconds to ease from the camera shown before to a new one; 0 cuts.

    Ref<VirtualCamera> active;
    CameraPose shown;
    std::optional<CameraPose> blendFrom;
    float blendElapsed = 0.0f; ///< Seconds.
};

} // namespace engine
