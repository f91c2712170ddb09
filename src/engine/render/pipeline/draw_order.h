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

// Each sorts the items in place, through a scratch list that keeps its room from frame to frame.

/// Opaque items by queue, material, mesh, submesh and flags, so that what can share a draw lies together; inside
/// that, near first, so that the depth test spares far pixels. The ground comes last in its queue: whatever stands
/// on it hides it, and is then shaded first.
void SortOpaque(std::vector<const DrawItem*>& items, const Vector3& cameraPosition, std::vector<SortedDraw>& scratch);
/// Blended items by queue and sorting order, then far to near.
void SortTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition,
                     std::vector<SortedDraw>& scratch);
/// Puts shadow casters in order of mesh and submesh, which is all that a depth draw depends on. A frame's casters are
/// mostly the last frame's, given in the same order: their order is then taken again without a sort.
class CasterOrder {
public:
    CasterOrder();

    void Sort(std::vector<const DrawItem*>& items);

private:
    /// What the order of one caster depends on.
    struct Given {
        const DrawItem* item = nullptr;
        const Mesh* mesh = nullptr;
        int submesh = 0;
        bool operator==(const Given&) const = default;
    };
    struct Record {
        uint64_t mesh = 0;
        uint32_t at = 0; ///< Its place among the casters given.
    };

    bool SameAsLast(const std::vector<const DrawItem*>& items) const;

    std::vector<Given> lastGiven;
    std::vector<const DrawItem*> lastSorted;
    std::vector<Record> records;
};

/// Whether the item lies flat under more than any one view takes in: the ground, which draws on its own and last.
bool IsGround(const DrawItem& item);

/// Whether two opaque items can be drawn by one instanced draw.
bool SameBatch(const DrawItem& a, const DrawItem& b);
/// Whether two casters can be drawn by one instanced depth draw.
bool SameCasterBatch(const DrawItem& a, const DrawItem& b);

} // namespace engine
