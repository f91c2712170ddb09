#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/scene/renderer.h"

namespace engine {

class MeshFilter;

/// Draws the mesh of the object's mesh filter, one submesh per material slot.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;
    void OnDisable() override;

private:
    /// The object's mesh filter, found once and again only when it is gone: every frame asks for it.
    MeshFilter* Filter() const;
    /// Whether the items kept are still what it draws: same mesh and version, pose, layer, flags, materials and blocks.
    bool ItemsHold(const Mesh& mesh) const;
    /// Makes the items again, with the pose's bounds, and says once what cannot be drawn.
    void MakeItems(Mesh& mesh);
    /// Drops the items, and their places among the still casters.
    void ForgetItems();

    mutable Ref<MeshFilter> filter;
    bool reportedBadIndices = false;
    bool reportedNoMaterial = false;

    /// What it drew last, kept until the mesh, the pose or a material changes, so that a renderer that stays as it
    /// is costs a frame a few comparisons.
    std::vector<DrawItem> items;
    std::vector<Material*> itemMaterials; ///< Of each slot drawn, empty ones included.
    ObjectHandle itemMesh;                ///< A handle, since a new mesh may take the place of one freed.
    uint64_t itemMeshVersion = 0;
    uint64_t itemWorldVersion = 0;
    int itemLayer = -1;
    uint64_t itemFrame = 0;    ///< The frame in which the items were made.
    bool offeredStill = false; ///< Whether the items have been offered to the still casters since they were made.
};

} // namespace engine
