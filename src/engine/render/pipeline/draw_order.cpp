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

void SortOpaque(std::vector<const DrawItem*>& items, const Vector3& cameraPosition, std::vector<SortedDraw>& out) {
    out.clear();
    for (const DrawItem* item : items) {
        // Items without a block first, and among them those that receive shadows.
        uint64_t flags = (item->block ? 2u : 0u) | (item->receiveShadows ? 0u : 1u);
        out.push_back({Unsigned(item->queue) << 32 | (IsGround(*item) ? GroundBit : 0) | SlotOf(item->material),
                       MeshKey(*item) | flags, SquaredDistance(*item, cameraPosition), item->sequence, item});
    }
    std::sort(out.begin(), out.end(), [](const SortedDraw& a, const SortedDraw& b) {
        if (a.major != b.major) return a.major < b.major;
        if (a.minor != b.minor) return a.minor < b.minor;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.sequence < b.sequence;
    });
    WriteBack(out, items);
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

bool CasterOrder::SameAsLast(const std::vector<const DrawItem*>& items) const {
    if (items.size() != lastGiven.size()) return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (!(lastGiven[i] == Given{items[i], items[i]->mesh, items[i]->submesh})) return false;
    return true;
}

CasterOrder::CasterOrder() {
    lastGiven.reserve(DrawList::ExpectedItems);
    lastSorted.reserve(DrawList::ExpectedItems);
    records.reserve(DrawList::ExpectedItems);
}

void CasterOrder::Sort(std::vector<const DrawItem*>& items) {
    if (SameAsLast(items)) {
        std::copy(lastSorted.begin(), lastSorted.end(), items.begin());
        return;
    }
    lastGiven.clear();
    records.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        lastGiven.push_back({items[i], items[i]->mesh, items[i]->submesh});
        records.push_back({MeshKey(*items[i]), static_cast<uint32_t>(i)});
    }
    // Casters of one mesh draw the same depth in any order, so ties need no rule of their own: the order they end in
    // still follows from the order given alone.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.mesh < b.mesh; });
    lastSorted.clear();
    for (const Record& record : records)
        lastSorted.push_back(lastGiven[record.at].item);
    std::copy(lastSorted.begin(), lastSorted.end(), items.begin());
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
