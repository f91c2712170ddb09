#pragma once

#include <span>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/reflection.h"
#include "engine/math/bounds.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of what the frame draws: materials by slot, property blocks per renderer and per slot, shadow flags and
/// sorting order. A subclass either hands its submeshes to each pass in Collect, or keeps them among the frame's
/// kept items and makes them again in RefreshItems when told that something they depend on changed.
class Renderer : public Component {
public:
    /// The material of slot 0 that others share; assigning does not copy.
    Material* SharedMaterial() const { return SharedMaterial(0); }
    /// The material of a slot; nullptr past the list.
    Material* SharedMaterial(int slot) const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(std::span<Material* const> values);
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    /// This renderer's own copy of slot 0's material, cloned from the shared one on first read; later reads give the
    /// same copy. nullptr when the slot is empty.
    Material* GetMaterial() { return GetMaterial(0); }
    Material* GetMaterial(int slot);
    /// Assigning does not copy: the renderer draws with this very material.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    /// Overrides for every slot, or for one slot; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int slot) const;
    bool HasPropertyBlock() const;

    bool CastShadows() const { return castShadows; }
    void SetCastShadows(bool value);
    bool ReceiveShadows() const { return receiveShadows; }
    /// Among transparent things at the same queue, higher orders draw later, over lower ones.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    /// The box around what it draws, in world space; empty when it draws nothing.
    virtual Bounds GetBounds() const { return {}; }

    /// Hands what to draw to a camera's pass; the frame culls and sorts it. One that keeps its items hands nothing.
    virtual void Collect(DrawList& /*list*/) {}
    /// Whether it keeps its items among the frame's from frame to frame, rather than handing them to each pass.
    virtual bool KeepsItems() const { return false; }
    /// Says that something its items depend on changed, so that one that keeps them makes them again before the
    /// next pass. Its own setters, its mesh filter and its transform call it.
    void MarkChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Where the frame keeps it among the renderers that draw; -1 while it is not there.
    int ActiveSlot() const { return activeSlot; }
    void SetActiveSlot(int slot) { activeSlot = slot; }
    /// Where the frame keeps it among the renderers that hand their items to each pass; -1 for none.
    int PassSlot() const { return passSlot; }
    void SetPassSlot(int slot) { passSlot = slot; }

protected:
    /// The block that applies to a slot: its own, else the whole renderer's, else nullptr.
    const MaterialProperties* BlockFor(int slot) const;
    /// A draw item with this renderer's pose, flags and order filled in.
    DrawItem MakeItem(Mesh& mesh, int submesh, Material* material, const Matrix4x4& localToWorld,
                      const Bounds& worldBounds) const;

    /// Makes its kept items again after a change.
    virtual void RefreshItems() {}
    /// Merges its kept items once they have stood still long enough; true once done with, merged or not.
    virtual bool SettleItems() { return true; }

private:
    REFLECT_FRIEND(Renderer);
    friend class KeptItems;

    RecycledVector<Ref<Material>> materials; ///< Recycled, for the renderers of templates copied in play.
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

    std::vector<Ref<Material>> ownMaterials; ///< The clones made for GetMaterial, by slot.
    std::vector<MaterialProperties> blocks;  ///< [0] for every slot, [1 + slot] for one slot.
    int activeSlot = -1;
    int passSlot = -1;
    bool refreshQueued = false; ///< Waits among the kept items' changes.
    bool settleQueued = false;  ///< Waits among the kept items that settle.
};

/// Transforms a box by a matrix into the box around the result.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

} // namespace engine
