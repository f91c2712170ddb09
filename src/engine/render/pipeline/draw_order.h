#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

/// An item beside the numbers it sorts by, so that sorting compares what lies side by side in one array and does not
/// follow each item to its mesh and material.
struct SortedDraw {
    uint64_t major = 0;
    uint64_t minor = 0;
    float distance = 0; ///< Squared, from the camera to the middle of the item's bounds.
    uint64_t sequence = 0;
    const DrawItem* item = nullptr;
};

/// A sort of a pass's items that starts from the order in which the same items came out of its last sort. Most items
/// of a frame are the last frame's, and their keys change little from one frame to the next: they are put back in
/// their last order, which then needs few moves, and only the items new to the sort are sorted in full and merged in.
/// The result is the one a sort from scratch gives; each item keeps its last place, a hint that is checked before use.
class KeptOrder {
public:
    /// Which of an item's last places the sort reads and writes: an item may be in one opaque and one caster list.
    enum class List { Opaque, Casters };

    explicit KeptOrder(List list);

    /// Opaque items by queue, material, mesh, submesh and flags, so that what can share a draw lies together; inside
    /// that, near first, so that the depth test spares far pixels. The ground comes last in its queue: whatever
    /// stands on it hides it, and is then shaded first.
    void SortOpaque(std::vector<const DrawItem*>& items, const Vector3& cameraPosition);
    /// Shadow casters in order of mesh and submesh, which is all that a depth draw depends on.
    void SortCasters(std::vector<const DrawItem*>& items);

private:
    void BeginSort();
    /// Puts the entry at its item's place in the last order, or among the fresh ones when it has none there.
    void Place(const SortedDraw& entry);
    /// Sorts what was placed, which is mostly in order already, and merges the fresh entries in.
    template <class Less>
    void FinishSort(std::vector<const DrawItem*>& items, Less less);
    /// Merges the fresh entries, sorted, into the placed ones, in place: from the back, into room added at the end.
    template <class Less>
    void MergeFromTheBack(Less less);

    size_t list = 0;
    /// The last sort's result; while a sort places its items, the places they take in it are emptied.
    std::vector<const DrawItem*> last;
    std::vector<SortedDraw> placed; ///< The items that were in the last sort, at their places there.
    std::vector<SortedDraw> fresh;  ///< The items that were not.
};

/// Blended items by queue and sorting order, then far to near, in place, through a scratch list that keeps its room
/// from frame to frame.
void SortTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition,
                     std::vector<SortedDraw>& scratch);

/// Whether the item lies flat under more than any one view takes in: the ground, which draws on its own and last.
bool IsGround(const DrawItem& item);

/// Whether two opaque items can be drawn by one instanced draw.
bool SameBatch(const DrawItem& a, const DrawItem& b);
/// Whether two casters can be drawn by one instanced depth draw.
bool SameCasterBatch(const DrawItem& a, const DrawItem& b);

} // namespace engine
