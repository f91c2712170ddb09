/*
 * Keeps a mesh's arrays in main memory and counts their changes, so that the GPU copy, the shadow
 * caster and the index check can each tell whether they are out of date. Setters replace one array
 * and then raise the counters: vertex data raises both, indices raise the overall version alone.
 * Nothing is uploaded here; ReleaseGpu merely drops the copy that the renderer keeps in the mesh.
 */
#include "engine/render/resources/mesh.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(Mesh, Asset) {}

Mesh::~Mesh() { ReleaseGpu(); }

// Returns the copy to its unfilled state. A mesh's version starts at 1 and only grows, so a held
// version of 0 can never match it and the copy reads as out of date.
void Mesh::ReleaseGpu() {
    gpu::FreeVertexArray(gpu.vertexArray, gpu.context);
    gpu::FreeBuffer(gpu.vertexBuffer, gpu.context);
    gpu::FreeBuffer(gpu.indexBuffer, gpu.context);
    gpu.version = gpu.vertexVersion = 0;
    gpu.vertexCapacity = gpu.indexCapacity = 0;
    gpu.valid = false;
    // Cleared, not freed, so that the next upload allocates nothing.
    gpu.submeshStart.clear();
    gpu.submeshCount.clear();
}

Mesh& Mesh::Create(std::string_view name) {
    Mesh& mesh = AssetPool::Adopt(std::make_unique<Mesh>());
    mesh.SetName(name);
    return mesh;
}

// The new mesh has its own version count, starting at 1, and an empty GPU copy. The source's
// caster is not carried over, so Caster returns the new mesh itself until SetCaster is called on
// it.
Mesh& Mesh::Create(const Mesh& source) {
    Mesh& mesh = Create(source.Name());
    mesh.vertices = source.vertices;
    mesh.normals = source.normals;
    mesh.uvs = source.uvs;
    mesh.colors = source.colors;
    mesh.submeshes = source.submeshes;
    mesh.bounds = source.bounds;
    mesh.dynamic = source.dynamic;
    return mesh;
}

void Mesh::Clear(bool keepLayout) {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    // A mesh of three submeshes keeps three empty ones with keepLayout, and otherwise goes back to
    // a single empty one.
    size_t count = keepLayout ? submeshes.size() : 1;
    submeshes.assign(count, {});
    bounds = {};
    Changed();
}

void Mesh::Reserve(int vertexCount, int indexCount) {
    // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
    const auto vertexRoom = static_cast<size_t>(std::max(vertexCount, 0));
    vertices.reserve(vertexRoom);
    uvs.reserve(vertexRoom);
    colors.reserve(vertexRoom);
    if (submeshes.empty()) submeshes.resize(1);
    submeshes.front().reserve(static_cast<size_t>(std::max(indexCount, 0)));
}

// Falls back to this mesh when there is no caster, when a refill has raised the version since
// SetCaster, or when the submesh counts differ. With a caster given at version 5, a call to SetUvs
// makes the version 6 and the caster is passed over.
Mesh& Mesh::Caster() {
    Mesh* coarser = caster.Get();
    if (!coarser || casterVersion != version || coarser->SubMeshCount() != SubMeshCount()) return *this;
    return *coarser;
}

// Call this after the mesh is filled, since any later setter, even one for colours, ends the
// match.
void Mesh::SetCaster(Mesh& coarser) {
    caster = coarser;
    casterVersion = version;
}

void Mesh::SetVertices(std::span<const Vector3> values) {
    vertices.assign(values.begin(), values.end());
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    normals.assign(values.begin(), values.end());
    Changed();
}

void Mesh::SetUvs(std::span<const Vector2> values) {
    uvs.assign(values.begin(), values.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color> values) {
    colors.assign(values.begin(), values.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color32> values) {
    colors.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        colors[i] = values[i].ToColor();
    Changed();
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const auto& submesh : submeshes)
        all.insert(all.end(), submesh.begin(), submesh.end());
    return all;
}

// A negative submesh is ignored. Setting submesh 2 of a mesh that has one grows the list to three
// and leaves submesh 1 empty. The bounds, when asked for, cover all vertices, not just the indexed
// ones.
void Mesh::SetTriangles(std::span<const int> indices, int submesh, bool calculateBounds) {
    if (submesh < 0) return;
    if (static_cast<size_t>(submesh) >= submeshes.size()) submeshes.resize(static_cast<size_t>(submesh) + 1);
    submeshes[static_cast<size_t>(submesh)].assign(indices.begin(), indices.end());
    if (calculateBounds) RecalculateBounds();
    // Leaves the vertex version alone, so that an index refill need not send the vertex arrays
    // again.
    IndicesChanged();
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const auto& submesh : submeshes)
        indices += submesh.size();
    return static_cast<int>(indices / 3);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starts from a real vertex rather than from zero, which would stretch the box to the origin.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

// Adds each triangle's cross product to its three corners, then normalizes the sums. The product's
// length is twice the triangle's area, which gives larger triangles more weight. Vertices that
// share a position but not an index are not smoothed together.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (const auto& submesh : submeshes) {
        // Written as i + 2 < size because size - 2 would wrap round for an empty submesh. One or
        // two leftover indices at the end are skipped.
        for (size_t i = 0; i + 2 < submesh.size(); i += 3) {
            int a = submesh[i], b = submesh[i + 1], c = submesh[i + 2];
            // A triangle with an index out of range is left out, as it would read and write past
            // the arrays.
            if (a < 0 || b < 0 || c < 0 || a >= VertexCount() || b >= VertexCount() || c >= VertexCount()) continue;
            // Clockwise seen from the front in a left-handed space: (b - a) x (c - a) points out of the front.
            Vector3 weighted = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += weighted;
            normals[b] += weighted;
            normals[c] += weighted;
        }
    }
    for (Vector3& n : normals)
        n = n.Normalized();
    Changed();
}

// Scans again when the version has moved, which covers vertex changes too: a shorter vertex array
// can make old indices bad. The stored check starts at version 0, so the first call always scans.
// The out parameter is written only when a bad index exists.
bool Mesh::IndicesInRange(int* badIndex) const {
    if (indexCheck.version != version) indexCheck = {version, FindBadIndex()};
    if (indexCheck.badIndex && badIndex) *badIndex = *indexCheck.badIndex;
    return !indexCheck.badIndex;
}

// An optional rather than a marker such as -1, because a negative index is itself one of the bad
// values that may be returned.
std::optional<int> Mesh::FindBadIndex() const {
    for (const auto& submesh : submeshes)
        for (int index : submesh)
            if (index < 0 || index >= VertexCount()) return index;
    return std::nullopt;
}

} // namespace engine
