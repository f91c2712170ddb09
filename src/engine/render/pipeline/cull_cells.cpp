/*
 * Sorts resting items into ground cells, found by binary search in an index ordered by key. Adding
 * grows a cell's box at once; removing only marks it loose, and Tighten later rebuilds it in one
 * pass. Cells are not erased, so the numbers held in restCell stay valid. Items are linked by
 * address and must not move or die while in a cell.
 */
#include "engine/render/pipeline/cull_cells.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float WorldReach = 100000;  ///< World units from the origin beyond which nothing stands in a cell.
constexpr size_t ExpectedCells = 512; ///< A large level's ground, made room for up front.

} // namespace

CullCells::CullCells() {
    cells.reserve(ExpectedCells);
    index.reserve(ExpectedCells);
    loosened.reserve(ExpectedCells);
}

bool CullCells::Fits(const DrawItem& item) {
    const Bounds& bounds = item.worldBounds;
    // Written so that a bound that is not a number fits nowhere.
    return bounds.extents.x <= CellSize && bounds.extents.z <= CellSize && std::fabs(bounds.center.x) < WorldReach &&
           std::fabs(bounds.center.z) < WorldReach;
}

int64_t CullCells::KeyOf(const Vector3& center) {
    const auto column = static_cast<int64_t>(std::floor(center.x / CellSize));
    const auto row = static_cast<int64_t>(std::floor(center.z / CellSize));
    // Multiplied rather than shifted, as the column may be negative: centre (-5, 25) gives column
    // -1 and row 2, so -4294967294. WorldReach keeps rows far within 32 bits, so no two cells
    // share a key.
    return column * (1LL << 32) + row;
}

int CullCells::CellFor(int64_t key) {
    auto at = std::lower_bound(index.begin(), index.end(), key,
                               [](const Entry& entry, int64_t wanted) { return entry.key < wanted; });
    if (at != index.end() && at->key == key) return at->cell;
    const int made = static_cast<int>(cells.size());
    cells.emplace_back().key = key;
    index.insert(at, {key, made});
    return made;
}

void CullCells::Add(DrawItem& item) {
    if (item.restCell >= 0) return;
    // Comes before the reference below is taken, since a new cell may reallocate the vector.
    const int found = CellFor(KeyOf(item.worldBounds.center));
    Cell& cell = cells[static_cast<size_t>(found)];
    // An empty, tightened cell still holds an old box, which must be replaced, not grown.
    if (cell.count == 0 && !cell.loose)
        cell.bounds = item.worldBounds;
    else
        cell.bounds.Encapsulate(item.worldBounds);
    cell.layers |= 1u << item.layer;
    item.restCell = found;
    item.restPrevious = nullptr;
    item.restNext = cell.first;
    if (cell.first) cell.first->restPrevious = &item;
    cell.first = &item;
    ++cell.count;
    ++count;
}

void CullCells::Remove(DrawItem& item) {
    if (item.restCell < 0) return;
    Cell& cell = cells[static_cast<size_t>(item.restCell)];
    if (item.restPrevious)
        item.restPrevious->restNext = item.restNext;
    else
        cell.first = item.restNext;
    if (item.restNext) item.restNext->restPrevious = item.restPrevious;
    --cell.count;
    // The flag keeps a cell from being listed twice.
    if (!cell.loose) loosened.push_back(item.restCell);
    cell.loose = true;
    item.restCell = -1;
    item.restNext = item.restPrevious = nullptr;
    --count;
}

void CullCells::Tighten() {
    for (int found : loosened) {
        Cell& cell = cells[static_cast<size_t>(found)];
        cell.loose = false;
        cell.layers = 0;
        for (const DrawItem* member = cell.first; member; member = member->restNext) {
            if (member == cell.first)
                cell.bounds = member->worldBounds;
            else
                cell.bounds.Encapsulate(member->worldBounds);
            cell.layers |= 1u << member->layer;
        }
    }
    loosened.clear();
}

} // namespace engine
