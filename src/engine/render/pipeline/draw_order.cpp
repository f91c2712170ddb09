#include "engine/render/pipeline/draw_order.h"

#include <algorithm>

#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"

namespace engine {
namespace {

constexpr float GroundReach = 50;          ///< World units at least from its middle to its edges along x and z.
constexpr float GroundThickness = 0.5f;    ///< World units at most, from its middle to its top.
constexpr uint64_t GroundBit = 1ull << 31; ///< Above every material's slot in an opaque item's major key.

uint64_t SlotOf(const EngineObject* object) { return object ? object->Handle().slot : 0; }

uint64_t MeshKey(const DrawItem& item) {
    return SlotOf(item.mesh) << 32 | (static_cast<uint64_t>(static_cast<uint32_t>(item.submesh)) & 0x3fffffffu) << 2;
}

float SquaredDistance(const DrawItem& item, const Vector3& cameraPosition) {
    return (item.worldBounds.center - cameraPosition).SqrMagnitude();
}

// Queues and sorting orders may be negative: shifted so that they order as unsigned numbers.
uint64_t Unsigned(int value) { return static_cast<uint64_t>(static_cast<int64_t>(value) + 0x80000000LL); }

void WriteBack(const std::vector<SortedDraw>& sorted, std::vector<const DrawItem*>& items) {
    for (size_t i = 0; i < sorted.size(); ++i)
        items[i] = sorted[i].item;
}

} // namespace

namespace {

/// Moves that an insertion sort may make, for each entry, before a full sort takes over: beyond a few, the order
/// given was too far from the one wanted to be worth keeping.
constexpr size_t MovesPerEntry = 8;

/// Sorts entries that are mostly in order by insertion; false, leaving them unsorted, when that takes more moves than
/// the budget.
template <class Less>
bool InsertInOrder(std::vector<SortedDraw>& entries, Less less, size_t budget) {
    size_t moves = 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        if (!less(entries[i], entries[i - 1])) continue;
        const SortedDraw moving = entries[i];
        size_t at = i;
        do {
            entries[at] = entries[at - 1];
            --at;
        } while (at > 0 && less(moving, entries[at - 1]));
        entries[at] = moving;
        moves += i - at;
        if (moves > budget) return false;
    }
    return true;
}

struct OpaqueBefore {
    bool operator()(const SortedDraw& a, const SortedDraw& b) const {
        if (a.major != b.major) return a.major < b.major;
        if (a.minor != b.minor) return a.minor < b.minor;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.sequence < b.sequence;
    }
};

struct CasterBefore {
    bool operator()(const SortedDraw& a, const SortedDraw& b) const {
        if (a.major != b.major) return a.major < b.major;
        return a.sequence < b.sequence;
    }
};

} // namespace

KeptOrder::KeptOrder(List which) : list(static_cast<size_t>(which)) {
    for (auto* room : {&placed, &fresh})
        room->reserve(DrawList::ExpectedItems);
    last.reserve(DrawList::ExpectedItems);
}

void KeptOrder::SortOpaque(std::vector<const DrawItem*>& items, const Vector3& cameraPosition) {
    BeginSort();
    for (const DrawItem* item : items) {
        // Items without a block first, and among them those that receive shadows.
        uint64_t flags = (item->block ? 2u : 0u) | (item->receiveShadows ? 0u : 1u);
        Place({Unsigned(item->queue) << 32 | (IsGround(*item) ? GroundBit : 0) | SlotOf(item->material),
               MeshKey(*item) | flags, SquaredDistance(*item, cameraPosition), item->sequence, item});
    }
    FinishSort(items, OpaqueBefore{});
}

void KeptOrder::SortCasters(std::vector<const DrawItem*>& items) {
    BeginSort();
    for (const DrawItem* item : items)
        Place({MeshKey(*item), 0, 0, item->sequence, item});
    FinishSort(items, CasterBefore{});
}

void KeptOrder::BeginSort() {
    // Only the places that an item takes are read, so those left from the last sort need no clearing.
    placed.resize(last.size());
    fresh.clear();
}

void KeptOrder::Place(const SortedDraw& entry) {
    const int at = entry.item->sortedAt[list];
    // The place may be another sort's, or left by an item gone. A place taken is marked in the last order, so that an
    // item given twice takes it once.
    if (at < 0 || static_cast<size_t>(at) >= last.size() || last[static_cast<size_t>(at)] != entry.item) {
        fresh.push_back(entry);
        return;
    }
    placed[static_cast<size_t>(at)] = entry;
    last[static_cast<size_t>(at)] = nullptr;
}

template <class Less>
void KeptOrder::MergeFromTheBack(Less less) {
    size_t fromPlaced = placed.size(), fromFresh = fresh.size();
    placed.resize(fromPlaced + fromFresh);
    // Of equal entries the placed one comes first, as a merge from the front would have it.
    for (size_t to = placed.size(); fromFresh > 0;) {
        if (fromPlaced > 0 && less(fresh[fromFresh - 1], placed[fromPlaced - 1]))
            placed[--to] = placed[--fromPlaced];
        else
            placed[--to] = fresh[--fromFresh];
    }
}

template <class Less>
void KeptOrder::FinishSort(std::vector<const DrawItem*>& items, Less less) {
    size_t kept = 0;
    for (size_t at = 0; at < last.size(); ++at)
        if (!last[at]) placed[kept++] = placed[at];
    placed.resize(kept);
    if (!InsertInOrder(placed, less, kept * MovesPerEntry)) std::sort(placed.begin(), placed.end(), less);
    std::sort(fresh.begin(), fresh.end(), less);
    MergeFromTheBack(less);
    last.resize(placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const DrawItem* item = placed[i].item;
        items[i] = item;
        item->sortedAt[list] = static_cast<int>(i);
        last[i] = item;
    }
}

void SortTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition, std::vector<SortedDraw>& out) {
    out.clear();
    for (const DrawItem* item : items)
        out.push_back({Unsigned(item->queue) << 32 | Unsigned(item->sortingOrder), 0,
                       SquaredDistance(*item, cameraPosition), item->sequence, item});
    std::sort(out.begin(), out.end(), [](const SortedDraw& a, const SortedDraw& b) {
        if (a.major != b.major) return a.major < b.major;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    WriteBack(out, items);
}

bool IsGround(const DrawItem& item) {
    const Vector3& extents = item.worldBounds.extents;
    return extents.x >= GroundReach && extents.z >= GroundReach && extents.y <= GroundThickness;
}

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material && !a.block && !b.block &&
           a.receiveShadows == b.receiveShadows && a.material->EnableInstancing();
}

bool SameCasterBatch(const DrawItem& a, const DrawItem& b) { return a.mesh == b.mesh && a.submesh == b.submesh; }

} // namespace engine
