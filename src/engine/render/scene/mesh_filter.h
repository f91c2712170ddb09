#pragma once

#include "engine/core/reflection.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Holds the mesh that the object's mesh renderer draws.
class MeshFilter : public Component {
public:
    Mesh* SharedMesh() const { return sharedMesh.Get(); }
    /// Assigning does not copy.
    void SetSharedMesh(Mesh* mesh);
    /// This filter's own copy of the shared mesh, cloned on first read; later reads give the same copy.
    Mesh* GetMesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

    void OnDestroy() override;

private:
    REFLECT_FRIEND(MeshFilter);

    /// Tells the object's renderer that what it draws is another mesh.
    void MeshChanged();

    Ref<Mesh> sharedMesh;
    Ref<Mesh> ownMesh;
};

} // namespace engine
