#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class CullCells;
class Material;
class MaterialProperties;
class Mesh;
class Renderer;

/// One submesh to draw with one material at one pose, as a renderer hands it to the frame.
struct DrawItem {
    Mesh* mesh = nullptr;
    int submesh = 0;
    Material* material = nullptr;
    const MaterialProperties* block = nullptr; ///< Overrides of the material's values; nullptr for none.
    Matrix4x4 localToWorld = Matrix4x4::Identity();
    Bounds worldBounds;
    const Renderer* renderer = nullptr; ///< nullptr for meshes drawn by Graphics::DrawMesh.
    int sortingOrder = 0;
    uint64_t sequence = 0; ///< Creation order, to keep ties stable.
    int layer = 0;         ///< Of the renderer's object, for the camera's per-layer distances.
    bool castShadows = true;
    bool receiveShadows = true;
    bool hasVolume = true;            ///< False when the pose scales it to nothing: there is nothing to draw.
    int keptSlot = -1;                ///< Its place among the frame's kept items that move; -1 for none.
    int restCell = -1;                ///< The cell of the kept items that stand still where it stands; -1 for none.
    DrawItem* restNext = nullptr;     ///< The next member of that cell.
    DrawItem* restPrevious = nullptr; ///< The one before it; nullptr for the cell's first.
    int stillCaster = -1;             ///< Its place among the still casters merged for depth; -1 for none.
    int stillBatch = -1;              ///< The merged batch of its material that draws it when still; -1 for none.
    int stillMember = -1;             ///< Its place in that batch.
    int queue = 0;                    ///< The material's render queue, filled in by culling.
    bool transparent = false;         ///< Blended and sorted back to front; filled in by culling.
    /// Its places in the last opaque and the last caster order of a pass, where the next sort starts from: a hint,
    /// which the sort checks, so that it may change while the item is read as const.
    mutable std::array<int, 2> sortedAt{-1, -1};
};

/// What a camera collects in one pass: the items of every renderer in the layers it sees, either kept from frame to
/// frame (those at rest in cells, which the pass tests a cell at a time) or made for this pass alone. Reused from frame
/// to frame so that a frame in which nothing is created allocates nothing.
class DrawList {
public:
    static constexpr size_t ExpectedItems = 2048; ///< Room made up front, for a busy level's pass.

    DrawList() {
        items.reserve(ExpectedItems);
        made.reserve(ExpectedMade);
        madeAt.reserve(ExpectedMade);
    }

    /// The camera of the pass, and where it stands, for renderers that face it (lines, trails).
    const Camera* camera = nullptr;
    Vector3 cameraPosition;
    /// The kept items that rest in cells, of which the pass takes those of these layers; nullptr for none.
    const CullCells* resting = nullptr;
    uint32_t restingLayers = 0;

    /// An item made for this pass: the list keeps a copy.
    void Add(const DrawItem& item) {
        made.push_back(item);
        items.push_back(nullptr);
        madeAt.push_back(items.size() - 1);
    }
    /// An item kept until its renderer changes: the list points at it, and culling fills in its queue.
    void Refer(DrawItem& item) { items.push_back(&item); }
    void Refer(std::span<DrawItem* const> kept) { items.insert(items.end(), kept.begin(), kept.end()); }

    void Clear() {
        resting = nullptr;
        restingLayers = 0;
        items.clear();
        made.clear();
        madeAt.clear();
    }
    /// Points the entries of the made items at their copies, once every renderer has handed its items over.
    void Seal() {
        for (size_t k = 0; k < madeAt.size(); ++k)
            items[madeAt[k]] = &made[k];
    }
    size_t Size() const { return items.size(); }
    const std::vector<DrawItem*>& Items() const { return items; }

private:
    static constexpr size_t ExpectedMade = 128; ///< Of them made for the pass: particles, lines, queued meshes.

    std::vector<DrawItem*> items;
    std::vector<DrawItem> made;
    std::vector<size_t> madeAt; ///< Where each made item stands in `items`.
};

} // namespace engine
