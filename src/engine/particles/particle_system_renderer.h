#pragma once

#include "engine/render/scene/renderer.h"

namespace engine {

class ParticleSystem;
class SceneObject;
class Texture2D;
struct UIMesh;

/// Draws the particles of the particle system on its object as quads that face the camera, all in one mesh and one
/// draw call. Drawn as soft white dots, tinted by each particle's colour, unless a material is set. Inside a canvas
/// laid over the screen its particles are screen pixels, and the canvas draws them in their place among its elements.
class ParticleSystemRenderer : public Renderer {
public:
    ~ParticleSystemRenderer() override;

    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsOnOverlayCanvas() const;
    /// The particles as quads in the canvas's space, facing the screen.
    void PopulateOverlayMesh(UIMesh& mesh) const;
    /// The picture the particles are drawn with: the material's, or the soft dot.
    Texture2D* Picture();

    /// Keeps at least so many meshes of renderers gone, each with room for so many quads, for the renderers made
    /// later to take rather than allocate.
    static void KeepSpareMeshes(int quads, int meshes);

private:
    REFLECT_FRIEND(ParticleSystemRenderer);

    ParticleSystem* System() const;
    /// Takes a mesh, a spare one when there is one, with room for the most particles of the system.
    void MakeRoom();
    void GiveBackMesh();

    Ref<Mesh> quads;
};

/// Makes room ahead, as a level loads, for so many copies of an effect alive at once: the particle lists and meshes
/// that its copies made in play then take. Room is kept for the run, so asking again for as many makes nothing more.
void MakeParticleRoomFor(const SceneObject& effect, int copies);

} // namespace engine
