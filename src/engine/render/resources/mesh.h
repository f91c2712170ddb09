#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// Triangles to draw: vertex arrays (positions, normals, UVs, colours) and, per submesh, indices in threes. Clockwise
/// seen from the front; UV (0, 0) is the bottom left of a texture. Arrays are refilled in place, one at a time, so
/// they may disagree in length for a while: drawing uses what is consistent and says what is not.
class Mesh : public Asset {
public:
    ~Mesh() override;

    static Mesh& Create(std::string_view name = "Mesh");
    /// A copy of the arrays and bounds of another mesh.
    static Mesh& Create(const Mesh& source);

    /// Empties every array; with keepLayout the submesh count stays.
    void Clear(bool keepLayout = true);
    /// Makes room for so many vertices, with their UVs and colours, and for so many indices in the first submesh, so
    /// that refilling the mesh up to that size allocates nothing.
    void Reserve(int vertexCount, int indexCount);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    void SetVertices(std::span<const Vector3> values);
    const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::span<const Vector3> values);
    const std::vector<Vector2>& Uvs() const { return uvs; }
    void SetUvs(std::span<const Vector2> values);
    const std::vector<Color>& Colors() const { return colors; }
    void SetColors(std::span<const Color> values);
    void SetColors(std::span<const Color32> values);

    int SubMeshCount() const { return static_cast<int>(submeshes.size()); }
    /// The indices of every submesh, one after the other.
    std::vector<int> Triangles() const;
    /// Makes the mesh one submesh of these indices.
    void SetTriangles(std::span<const int> indices) { SetTriangles(indices, 0); }
    /// Sets one submesh's indices (the count grows to hold it); with calculateBounds the bounds follow the vertices.
    void SetTriangles(std::span<const int> indices, int submesh, bool calculateBounds = true);
    const std::vector<int>& GetTriangles(int submesh) const { return submeshes.at(static_cast<size_t>(submesh)); }

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// Triangles of all submeshes.
    int TriangleCount() const;

    /// In the mesh's own space; kept up to date by SetVertices.
    const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    /// Smooth normals from the triangles, each weighted by its area.
    void RecalculateNormals();

    /// Counts every change, so that the copy on the GPU knows when to refresh.
    uint64_t Version() const { return version; }
    /// Counts the changes of the vertex arrays alone: indices refilled often leave the vertices where they are.
    uint64_t VertexVersion() const { return vertexVersion; }
    /// Whether it is refilled often; its GPU buffers are then made for that.
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }

    /// The mesh drawn in this one's place into shadow maps: a coarser one that casts the same shadow in fewer
    /// triangles, while this mesh is as it was when given it and the two have as many submeshes; else this mesh.
    Mesh& Caster();
    /// Gives the coarser mesh that casts this one's shadow, until this mesh is next refilled.
    void SetCaster(Mesh& caster);

    /// Whether every index of every submesh points at a vertex; the first bad index otherwise. Checked once a
    /// version, since every renderer asks every frame.
    bool IndicesInRange(int* badIndex = nullptr) const;

    /// The GPU's copy of the mesh, kept by the renderer.
    struct GpuBuffers {
        uint32_t vertexArray = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        uint64_t version = 0;       ///< The mesh version it holds; 0 for none.
        uint64_t vertexVersion = 0; ///< The vertex arrays' version it holds.
        size_t vertexCapacity = 0;
        size_t indexCapacity = 0;
        uint32_t context = 0;          ///< The GL context they belong to.
        bool dynamic = false;          ///< Made for frequent refills.
        std::vector<int> submeshStart; ///< First index of each submesh in the index buffer.
        std::vector<int> submeshCount; ///< Indices of each submesh that are drawn.
        bool valid = false;            ///< Whether the arrays were consistent when uploaded.
    };
    GpuBuffers& Gpu() { return gpu; }
    /// Frees the GPU's copy, which the next draw makes again: for a mesh kept aside with its room for a later owner.
    void ReleaseGpu();

private:
    void Changed() { ++version, ++vertexVersion; }
    void IndicesChanged() { ++version; }
    std::optional<int> FindBadIndex() const;

    /// The last answer of IndicesInRange, for the version it was found for.
    struct IndexCheck {
        uint64_t version = 0;
        std::optional<int> badIndex;
    };

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> submeshes{1};
    Bounds bounds;
    uint64_t version = 1;
    uint64_t vertexVersion = 1;
    bool dynamic = false;
    Ref<Mesh> caster;
    uint64_t casterVersion = 0; ///< The version of this mesh whose shadow the caster casts.
    GpuBuffers gpu;
    mutable IndexCheck indexCheck;
};

} // namespace engine
