#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/merged_geometry.h"

namespace engine {

class KeptItems;
class Material;

/// What has stood still for a while, merged so that a level's many small still things draw in few draws whatever
/// their meshes: the shadow casters into one depth mesh, and the opaque items into one mesh a material. Each pass draws
/// only what it shows. An item that moves, changes or goes leaves at once. Merging needs a GPU to draw for: without
/// one, nothing merges, but what stands still still rests among the kept items' cells.
class StillItems {
public:
    /// Frames for which an item keeps its pose and mesh before it joins.
    static constexpr uint64_t StillFrames = 30;

    /// The kept items among whose cells what joins rests.
    explicit StillItems(KeptItems& kept) : kept(kept) {}

    /// Takes the item in, as a caster and as an opaque item, where it can be, and rests it in the kept items' cells;
    /// a mesh refilled often never joins.
    void Join(DrawItem& item);
    /// Whether anything can join: merging needs a GPU to draw for.
    static bool Merges();
    void Leave(DrawItem& item);

    void BeginPass();
    /// The item, which has joined, casts in this pass; false when it has not joined as a caster.
    bool ShowCaster(const DrawItem& item);
    /// The item, which has joined, is drawn in this pass; false when it has not joined as an opaque item.
    bool Show(const DrawItem& item);
    /// One item that draws every caster shown, or nullptr when none is.
    const DrawItem* FinishCasters();
    /// Adds one item for each material of which items were shown.
    void FinishOpaque(std::vector<const DrawItem*>& opaque);

    int CasterCount() const { return casters.MemberCount(); }
    int BatchedCount() const;

private:
    struct Batch {
        Ref<Material> material;
        bool receiveShadows = true;
        MergedGeometry geometry{true};
        DrawItem item;
    };

    KeptItems& kept;
    MergedGeometry casters{false};
    DrawItem castersItem;
    std::vector<Batch> batches; ///< Kept in the order made, so that nothing depends on addresses.
};

} // namespace engine
