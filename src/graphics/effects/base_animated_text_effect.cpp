/*
 * Runs a routine that marks the graphic's vertices dirty at a steady rate; the rebuild that
 * follows hands fresh geometry to ModifyMesh, where the shake moves the corners. The routine
 * starts at OnStart and again on later enables, and stops on disable. Since the geometry is made
 * anew, offsets do not pile up.
 */
#include "graphics/effects/base_animated_text_effect.h"

#include "engine/ui/widgets/graphic.h"
#include "foundation/vectors/vector3_util.h"
#include "graphics/effects/ui_vertex_quads.h"

namespace octolane {

void BaseAnimatedTextEffect::ApplyEffect() {
    if (engine::Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void BaseAnimatedTextEffect::OnEnable() {
    MeshEffect::OnEnable();
    // The first enable comes before OnStart and leaves the start to it.
    if (isStarted) StartAnimating();
}

void BaseAnimatedTextEffect::OnStart() {
    MeshEffect::OnStart();
    isStarted = true;
    StartAnimating();
}

void BaseAnimatedTextEffect::OnDisable() {
    MeshEffect::OnDisable();
    // A routine outlives a disabled component; left running, enabling again would add a second one.
    animation.Stop();
}

void BaseAnimatedTextEffect::StartAnimating() {
    animation.Stop();
    animation = StartRoutine(AnimateGeometry());
}

engine::Routine BaseAnimatedTextEffect::AnimateGeometry() {
    while (true) {
        ApplyEffect();
        // Ends after one application, which also keeps 0 out of the division below; a rate of 4
        // waits 0.25 seconds.
        if (animationRate <= 0) co_return;
        co_await engine::Seconds(1.0 / animationRate);
    }
}

void ShakeVertexMeshEffect::ModifyMesh(engine::UIMesh& mesh) {
    std::vector<engine::UIVertex> stream = mesh.TriangleStream();
    UIVertexQuad quad;
    for (int q = 0; q < UIVertexListExtensions::GetQuadCount(stream); ++q) {
        UIVertexListExtensions::GetQuadAtIndex(stream, q, quad);
        quad.bl.position += Vector3Util::GetRandomVector(strength);
        quad.tl.position += Vector3Util::GetRandomVector(strength);
        quad.br.position += Vector3Util::GetRandomVector(strength);
        quad.tr.position += Vector3Util::GetRandomVector(strength);
        // Writes tr and bl to both of their records, so the quad's two triangles stay joined.
        UIVertexListExtensions::SetQuadAtIndex(stream, q, quad);
    }
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

REFLECT(BaseAnimatedTextEffect, engine::MeshEffect) { FIELDS(animationRate, isDegenerative); }
REFLECT(ShakeVertexMeshEffect, BaseAnimatedTextEffect) { FIELDS(strength); }

} // namespace octolane
