/*
 * Bakes many items' submeshes into shared world-space arrays and draws a chosen subset of them
 * through one mesh. Add appends an item's geometry and hands out a place, which stays valid until
 * Remove, even when Pack moves the data beneath it. In each pass Show collects places and
 * ShownMesh then copies their index ranges into the mesh. Two flags tell ShownMesh what the mesh
 * lacks: new vertices, or only a new choice of triangles.
 */
#include "engine/render/pipeline/merged_geometry.h"

#include "engine/render/resources/mesh.h"

namespace engine {
namespace {

constexpr size_t PackAbove = 4096; ///< Vertices of members that left, past which (and past the live ones) it packs.

template <class T>
void AppendRange(std::vector<T>& to, const std::vector<T>& from, size_t first, size_t count) {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
              from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

/// The normal of a surface after the pose: through the cofactor matrix, so that any scale keeps it square.
Vector3 PlacedNormal(const Matrix4x4& m, Vector3 n) {
    // The columns of the matrix, whose pairwise cross products are the cofactor columns. Nothing
    // is divided, so a scale of zero on one axis is no special case. Under scale (2, 1, 1) the
    // normal (1, 1, 0) becomes (1, 2, 0) before normalizing, still square to the surface direction
    // (1, -1, 0), now (2, -1, 0).
    Vector3 x{m(0, 0), m(1, 0), m(2, 0)}, y{m(0, 1), m(1, 1), m(2, 1)}, z{m(0, 2), m(1, 2), m(2, 2)};
    Vector3 cx = Vector3::Cross(y, z), cy = Vector3::Cross(z, x), cz = Vector3::Cross(x, y);
    return (cx * n.x + cy * n.y + cz * n.z).Normalized();
}

} // namespace

int MergedGeometry::Add(const DrawItem& item) {
    // Depth alone is for shadow maps, which draw a mesh's caster in its place.
    const Mesh& source = shaded ? *item.mesh : item.mesh->Caster();
    const std::vector<Vector3>& vertices = source.Vertices();
    const std::vector<int>& triangles = source.GetTriangles(item.submesh);
    // Dividing and multiplying by 3 drops an incomplete last triangle: 8 indices count as 6.
    Member member{true, positions.size(), vertices.size(), indices.size(), triangles.size() / 3 * 3};
    // The whole mesh's vertices are copied, whatever the submesh uses, so its indices need only
    // one offset.
    for (const Vector3& vertex : vertices)
        positions.push_back(item.localToWorld.MultiplyPoint3x4(vertex));
    if (shaded) {
        size_t count = vertices.size();
        const auto& n = source.Normals();
        const auto& uv = source.Uvs();
        const auto& c = source.Colors();
        for (size_t i = 0; i < count; ++i) {
            // An attribute that doesn't match the vertex count gets a default, keeping these
            // arrays parallel to the positions, as Pack copies the same ranges from each.
            normals.push_back(n.size() == count ? PlacedNormal(item.localToWorld, n[i]) : Vector3::Up());
            uvs.push_back(uv.size() == count ? uv[i] : Vector2::Zero());
            colors.push_back(c.size() == count ? c[i] : Color::White());
        }
    }
    for (size_t i = 0; i < member.indexCount; ++i)
        indices.push_back(static_cast<int>(member.firstVertex) + triangles[i]);
    verticesChanged = indicesChanged = true;
    ++liveMembers;
    if (freeMembers.empty()) {
        members.push_back(member);
        return static_cast<int>(members.size()) - 1;
    }
    int place = freeMembers.back();
    freeMembers.pop_back();
    members[static_cast<size_t>(place)] = member;
    return place;
}

// The place must belong to a live member. Its geometry stays in the arrays as dead room, and the
// place may go to the next Add.
void MergedGeometry::Remove(int place) {
    Member& member = members[static_cast<size_t>(place)];
    deadVertices += member.vertexCount;
    member = {};
    freeMembers.push_back(place);
    --liveMembers;
    // With 10000 vertices, 5001 dead ones pack and 5000 do not.
    if (deadVertices > PackAbove && deadVertices > positions.size() - deadVertices) Pack();
}

void MergedGeometry::Pack() {
    std::vector<Vector3> packedPositions, packedNormals;
    std::vector<Vector2> packedUvs;
    std::vector<Color> packedColors;
    std::vector<int> packedIndices;
    for (Member& member : members) {
        if (!member.live) continue;
        size_t firstVertex = packedPositions.size(), firstIndex = packedIndices.size();
        AppendRange(packedPositions, positions, member.firstVertex, member.vertexCount);
        if (shaded) {
            AppendRange(packedNormals, normals, member.firstVertex, member.vertexCount);
            AppendRange(packedUvs, uvs, member.firstVertex, member.vertexCount);
            AppendRange(packedColors, colors, member.firstVertex, member.vertexCount);
        }
        // Signed, since a member can move either way: a reused place has its data at the end of
        // the arrays but is packed in place order. Moving from vertex 500 to 200 turns index 510
        // into 210.
        int shift = static_cast<int>(firstVertex) - static_cast<int>(member.firstVertex);
        for (size_t i = 0; i < member.indexCount; ++i)
            packedIndices.push_back(indices[member.firstIndex + i] + shift);
        member.firstVertex = firstVertex;
        member.firstIndex = firstIndex;
    }
    positions = std::move(packedPositions);
    normals = std::move(packedNormals);
    uvs = std::move(packedUvs);
    colors = std::move(packedColors);
    indices = std::move(packedIndices);
    deadVertices = 0;
    verticesChanged = indicesChanged = true;
}

void MergedGeometry::Show(int place) { shown.push_back(place); }

Mesh& MergedGeometry::ShownMesh(std::string_view name) {
    if (!mesh) {
        Mesh& made = Mesh::Create(name);
        made.MarkDynamic();
        mesh = made;
        verticesChanged = indicesChanged = true;
    }
    Mesh& merged = *mesh;
    if (verticesChanged) {
        // Emptied first, so that old triangles never point into the new vertices.
        merged.SetTriangles({}, 0, false);
        merged.SetVertices(positions);
        if (shaded) {
            merged.SetNormals(normals);
            merged.SetUvs(uvs);
            merged.SetColors(std::span<const Color>(colors));
        }
        // A pass shows at most every member: room for them all, so that a pass that shows more than any before, as
        // the camera comes upon more, allocates nothing.
        merged.Reserve(0, static_cast<int>(indices.size()));
        shownIndices.reserve(indices.size());
        shown.reserve(members.size());
        meshShows.reserve(members.size());
        verticesChanged = false;
    }
    // The order shown counts too: the same members in another order refill the mesh.
    if (!indicesChanged && shown == meshShows) return merged;
    shownIndices.clear();
    for (int place : shown) {
        const Member& member = members[static_cast<size_t>(place)];
        AppendRange(shownIndices, indices, member.firstIndex, member.indexCount);
    }
    merged.SetTriangles(shownIndices, 0, false);
    meshShows = shown;
    indicesChanged = false;
    return merged;
}

} // namespace engine
