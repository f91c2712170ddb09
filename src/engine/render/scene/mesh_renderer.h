#pragma once

#include "engine/render/scene/renderer.h"

namespace engine {

/// Draws the mesh of the object's mesh filter, one submesh per material slot.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;

private:
    bool reportedBadIndices = false;
    bool reportedNoMaterial = false;
};

} // namespace engine
