/*
 * Remembers a mesh effect's last input and result. Apply runs ModifyMesh when the graphic's
 * version or the incoming mesh differs from last time, and otherwise copies the kept output over
 * the mesh. Enabling or disabling an effect raises the graphic's version.
 */
#include "engine/ui/widgets/mesh_effect.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {

namespace {

bool SameVertex(const UIVertex& a, const UIVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y;
}

bool SameMesh(const UIMesh& a, const UIMesh& b) {
    return a.indices == b.indices &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), SameVertex);
}

} // namespace

Graphic* MeshEffect::GetGraphic() const { return Object().GetComponent<Graphic>(); }

void MeshEffect::OnEnable() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void MeshEffect::OnDisable() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void MeshEffect::Apply(UIMesh& mesh, uint64_t graphicVersion) {
    // The mesh is compared too, since a resized rectangle or an earlier effect can change it under
    // the same version.
    if (graphicVersion != appliedVersion || !SameMesh(mesh, input)) {
        // Copied first, because ModifyMesh works in place.
        input = mesh;
        ModifyMesh(mesh);
        output = mesh;
        appliedVersion = graphicVersion;
        return;
    }
    mesh = output;
}

REFLECT(MeshEffect, Component) {}

} // namespace engine
