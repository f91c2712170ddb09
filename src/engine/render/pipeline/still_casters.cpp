/*
 * Copies the triangles of resting shadow casters, placed in the world, into shared arrays, and
 * builds from them one mesh that draws just the casters a pass shows. An item finds its entry in
 * the member table through `stillCaster`, which is negative while it has none. Within a pass the
 * order is BeginPass, Show for each caster, then Finish. The vertices are set again only after a
 * join or a packing, the triangles on every Finish that has some.
 */
#include "engine/render/pipeline/still_casters.h"

#include "engine/render/gl/gpu.h"
#include "engine/render/resources/mesh.h"

namespace engine {
namespace {

constexpr size_t PackAbove = 4096; ///< Vertices of casters that left, past which (and past the live ones) it packs.

} // namespace

void StillCasters::Join(DrawItem& item) {
    if (item.stillCaster >= 0 || !item.castShadows || !item.hasVolume || !gpu::Ready() || item.mesh->IsDynamic())
        return;
    const std::vector<Vector3>& vertices = item.mesh->Vertices();
    const std::vector<int>& triangles = item.mesh->GetTriangles(item.submesh);
    // The ranges start at the arrays' present ends, so this must come before the appends below.
    // The index count is cut to whole triangles: 7 indices count as 6.
    Member member{&item, positions.size(), vertices.size(), indices.size(), triangles.size() / 3 * 3};
    for (const Vector3& vertex : vertices)
        positions.push_back(item.localToWorld.MultiplyPoint3x4(vertex));
    for (size_t i = 0; i < member.indexCount; ++i)
        indices.push_back(static_cast<int>(member.firstVertex) + triangles[i]);
    if (freeMembers.empty()) {
        item.stillCaster = static_cast<int>(members.size());
        members.push_back(member);
    } else {
        item.stillCaster = freeMembers.back();
        freeMembers.pop_back();
        members[static_cast<size_t>(item.stillCaster)] = member;
    }
    ++liveMembers;
    verticesChanged = true;
}

void StillCasters::Leave(DrawItem& item) {
    if (item.stillCaster < 0) return;
    Member& member = members[static_cast<size_t>(item.stillCaster)];
    deadVertices += member.vertexCount;
    // Blanking the entry marks it as left, while its vertices stay in `positions` as dead room
    // until a packing.
    member = {};
    freeMembers.push_back(item.stillCaster);
    item.stillCaster = -1;
    --liveMembers;
    // Packing waits until the dead outnumber the live as well: of 10000 vertices, 5000 dead are
    // kept and 5001 are packed away.
    if (deadVertices > PackAbove && deadVertices > positions.size() - deadVertices) Pack();
}

// Entries keep their places in the table, because the items hold those places; only the ranges
// inside them change.
void StillCasters::Pack() {
    std::vector<Vector3> packedPositions;
    std::vector<int> packedIndices;
    packedPositions.reserve(positions.size() - deadVertices);
    for (Member& member : members) {
        if (!member.item) continue;
        size_t firstVertex = packedPositions.size(), firstIndex = packedIndices.size();
        packedPositions.insert(
            packedPositions.end(), positions.begin() + static_cast<std::ptrdiff_t>(member.firstVertex),
            positions.begin() + static_cast<std::ptrdiff_t>(member.firstVertex + member.vertexCount));
        // Indices count from the start of the whole array, so they move with their vertices: a
        // member going from vertex 100 to 40 shifts by -60, and its index 105 becomes 45.
        int shift = static_cast<int>(firstVertex) - static_cast<int>(member.firstVertex);
        for (size_t i = 0; i < member.indexCount; ++i)
            packedIndices.push_back(indices[member.firstIndex + i] + shift);
        member.firstVertex = firstVertex;
        member.firstIndex = firstIndex;
    }
    positions = std::move(packedPositions);
    indices = std::move(packedIndices);
    deadVertices = 0;
    verticesChanged = true;
}

void StillCasters::BeginPass() { shown.clear(); }

// The item must have joined. The indices are copied as they stand, so no Leave that packs may come
// between this and Finish.
void StillCasters::Show(const DrawItem& item) {
    const Member& member = members[static_cast<size_t>(item.stillCaster)];
    shown.insert(shown.end(), indices.begin() + static_cast<std::ptrdiff_t>(member.firstIndex),
                 indices.begin() + static_cast<std::ptrdiff_t>(member.firstIndex + member.indexCount));
}

const DrawItem* StillCasters::Finish() {
    if (shown.empty()) return nullptr;
    if (!merged) {
        Mesh& mesh = Mesh::Create("Still Casters");
        mesh.MarkDynamic();
        merged = mesh;
        verticesChanged = true;
    }
    Mesh& mesh = *merged;
    if (verticesChanged) {
        // The old triangles go first, since after a packing they could point past the end of the
        // shorter vertex array.
        mesh.SetTriangles({}, 0, false);
        mesh.SetVertices(positions);
        verticesChanged = false;
    }
    mesh.SetTriangles(shown, 0, false);
    mergedItem = {};
    mergedItem.mesh = &mesh;
    mergedItem.worldBounds = mesh.GetBounds();
    return &mergedItem;
}

} // namespace engine
