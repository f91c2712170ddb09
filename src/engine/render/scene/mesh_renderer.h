#pragma once

#include "engine/core/ref.h"
#include "engine/render/pipeline/kept_items.h"
#include "engine/render/scene/renderer.h"

namespace engine {

class MeshFilter;

/// Draws the mesh of the object's mesh filter, one submesh per material slot. Its items are kept among the frame's
/// until the mesh, the pose or a material changes, so that a renderer that stays as it is costs a frame nothing.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    bool KeepsItems() const override { return true; }
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void RefreshItems() override;
    bool SettleItems() override;

private:
    /// The object's mesh filter, found once and again only when it is gone.
    MeshFilter* Filter() const;
    /// Whether the items kept still draw what it draws, wherever it stands: same mesh and version, layer, flags,
    /// materials and blocks.
    bool ItemsMatch(const Mesh& mesh) const;
    /// Makes the items again, with the pose's bounds, and says once what cannot be drawn.
    void MakeItems(Mesh& mesh);
    /// Moves the items to the pose, which is all that changed.
    void FollowPose(const Mesh& mesh);
    /// Drops the items, and their places among the frame's kept items and the still ones.
    void ForgetItems();

    mutable Ref<MeshFilter> filter;
    bool reportedBadIndices = false;
    bool reportedNoMaterial = false;

    /// What it draws, kept until the mesh, the pose or a material changes.
    KeptItems::Lists kept;
    ObjectHandle itemMesh; ///< A handle, since a new mesh may take the place of one freed.
    uint64_t itemMeshVersion = 0;
    uint64_t itemWorldVersion = 0;
    int itemLayer = -1;
    uint64_t itemFrame = 0;    ///< The frame in which the items were made.
    bool offeredStill = false; ///< Whether the items have been offered to the still casters since they were made.
    MeshRenderer* nextFollower = nullptr; ///< The next renderer that follows the same transform.

    friend class KeptItems;
};

} // namespace engine
