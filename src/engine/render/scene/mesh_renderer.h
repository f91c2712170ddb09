#pragma once

#include "engine/core/ref.h"
#include "engine/render/scene/renderer.h"

namespace engine {

class MeshFilter;

/// Draws the mesh of the object's mesh filter, one submesh per material slot.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;

private:
    /// The object's mesh filter, found once and again only when it is gone: every frame asks for it.
    MeshFilter* Filter() const;

    mutable Ref<MeshFilter> filter;
    bool reportedBadIndices = false;
    bool reportedNoMaterial = false;
};

} // namespace engine
