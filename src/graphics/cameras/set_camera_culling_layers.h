#pragma once

#include <vector>

#include "engine/render/scene/camera.h"
#include "engine/scene/component.h"

namespace octolane {

/// Gives its camera a culling distance a layer, so that small things on far layers are not drawn.
class SetCameraCullingLayers : public engine::Component {
public:
    /// The distances when the component is active, none otherwise.
    void Apply();
    void ApplyCulling();
    void ResetCulling();

    void OnWake() override;

private:
    REFLECT_FRIEND(SetCameraCullingLayers);

    engine::Camera& OwnCamera() const;

    bool isActive = false;
    bool isActiveInEditMode = false; ///< Kept for an editor; the game always plays.
    bool isLayerCullSpherical = false;
    /// World units a layer, by layer number; 0 leaves a layer to the far plane.
    std::vector<float> layerCullDistances = std::vector<float>(engine::Camera::LayerCount, 0.0f);
};

} // namespace octolane
