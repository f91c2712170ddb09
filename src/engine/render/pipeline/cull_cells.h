#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/pipeline/culling.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

/// The kept items that stand still, grouped by where they stand on the ground into square cells that keep the box
/// around their members, so that a pass tests a cell where it would test each of its items: a cell out of view
/// leaves all of its members out at once, and one wholly in view takes them all in. An item larger than a cell, or
/// far out of the world, stays out of the cells.
class CullCells {
public:
    static constexpr float CellSize = 10; ///< World units along x and z.

    CullCells();

    /// Whether the item is small enough, and near enough, to stand in a cell.
    static bool Fits(const DrawItem& item);
    /// Puts the item, which fits, in the cell where its bounds are centred.
    void Add(DrawItem& item);
    void Remove(DrawItem& item);
    /// Shrinks the boxes of the cells that lost members to what is left in them.
    void Tighten();
    int Count() const { return count; }

    /// Offers each member of the layers to `take` with whether its cell is wholly in view, cell by cell, leaving
    /// out the cells that `test` sees none of. Returns how many members of the layers were left out.
    template <class Test, class Take>
    int Gather(uint32_t layers, const Test& test, const Take& take) const {
        int left = 0;
        for (const Cell& cell : cells) {
            if ((cell.layers & layers) == 0 || cell.count == 0) continue;
            const bool allLayers = (cell.layers & layers) == cell.layers;
            const Overlap overlap = test(cell.bounds);
            if (overlap == Overlap::None && allLayers) {
                left += cell.count;
                continue;
            }
            for (DrawItem* item = cell.first; item; item = item->restNext) {
                if (!allLayers && (layers & (1u << item->layer)) == 0) continue;
                if (overlap == Overlap::None)
                    ++left;
                else
                    take(*item, overlap == Overlap::Whole);
            }
        }
        return left;
    }

private:
    struct Cell {
        int64_t key = 0;
        Bounds bounds;
        uint32_t layers = 0; ///< Every layer that a member has been in since the cell was last tightened.
        bool loose = false;  ///< Lost a member since it was last tightened.
        int count = 0;
        DrawItem* first = nullptr; ///< Members link to the next through their own fields, so a cell allocates nothing.
    };
    struct Entry {
        int64_t key = 0;
        int cell = 0;
    };

    static int64_t KeyOf(const Vector3& center);
    int CellFor(int64_t key);

    std::vector<Cell> cells;  ///< In the order made, so that nothing depends on addresses.
    std::vector<Entry> index; ///< By key.
    std::vector<int> loosened;
    int count = 0;
};

} // namespace engine
