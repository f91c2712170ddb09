#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

class Mesh;

/// The shadow casters that have stood still for a while, merged into one mesh of world positions, so that a level's
/// many small still things cast in one depth draw whatever their meshes. Each pass draws only the casters that it
/// shows. A caster that moves, changes or goes leaves at once; its room is taken back when the mesh is packed.
class StillCasters {
public:
    /// Frames for which a caster keeps its pose and mesh before it joins.
    static constexpr uint64_t StillFrames = 30;

    /// Takes the item in: its mesh's triangles, placed in the world. Only while there is a GPU to draw them, and not
    /// for a mesh that is refilled often.
    void Join(DrawItem& item);
    void Leave(DrawItem& item);

    /// A shadow pass begins: no caster is shown.
    void BeginPass();
    /// The item, which has joined, casts in this pass.
    void Show(const DrawItem& item);
    /// One item that draws every caster shown, or nullptr when none is: the merged mesh, with the triangles shown.
    const DrawItem* Finish();

    int MemberCount() const { return liveMembers; }

private:
    struct Member {
        const DrawItem* item = nullptr; ///< nullptr once it has left.
        size_t firstVertex = 0, vertexCount = 0;
        size_t firstIndex = 0, indexCount = 0;
    };

    /// Moves the members' vertices and indices together over the room of those that left.
    void Pack();

    std::vector<Member> members;
    std::vector<int> freeMembers; ///< Places of members that left, for the next to join.
    int liveMembers = 0;
    std::vector<Vector3> positions;
    std::vector<int> indices;
    size_t deadVertices = 0;
    bool verticesChanged = false;
    std::vector<int> shown; ///< The triangles of this pass's casters.
    Ref<Mesh> merged;
    DrawItem mergedItem;
};

} // namespace engine
