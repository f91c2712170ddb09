#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

class Mesh;

/// The triangles of many items, placed in the world and kept in one mesh, so that those a pass shows draw at once.
/// The room of an item that leaves stays until there is more of it than of what is left; then the arrays are packed.
class MergedGeometry {
public:
    /// With `shaded`, normals, UVs and colours are kept too; without, positions alone, for depth.
    explicit MergedGeometry(bool shaded) : shaded(shaded) {}

    /// Takes in the item's submesh at its pose; returns its place, for Remove and Show.
    int Add(const DrawItem& item);
    void Remove(int member);
    int MemberCount() const { return liveMembers; }

    /// A pass begins: nothing is shown.
    void BeginPass() { shown.clear(); }
    void Show(int member);
    bool AnyShown() const { return !shown.empty(); }
    /// The merged mesh, holding the triangles shown in this pass; made on first use. It is refilled only when that
    /// changes, since most passes show what the one before showed.
    Mesh& ShownMesh(std::string_view name);

private:
    struct Member {
        bool live = false;
        size_t firstVertex = 0, vertexCount = 0;
        size_t firstIndex = 0, indexCount = 0;
    };

    void Pack();

    bool shaded = false;
    std::vector<Member> members;
    std::vector<int> freeMembers; ///< Places of members that left, for the next to come.
    int liveMembers = 0;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    size_t deadVertices = 0;
    bool verticesChanged = true;
    bool indicesChanged = true;
    std::vector<int> shown;     ///< The members of this pass, in the order shown.
    std::vector<int> meshShows; ///< The members whose triangles the mesh holds.
    std::vector<int> shownIndices;
    Ref<Mesh> mesh;
};

} // namespace engine
