/*
 * Setters store their value and mark the quad dirty, and OnWillRender then rebuilds the mesh from
 * the fields as they stand; waking builds at once. Each build hands the mesh kept from the last
 * one to MeshUtil and keeps what comes back, and OnDestroy destroys it with the component. Colour
 * tweens write through SetColor, so they follow the same deferred path.
 */
#include "graphics/meshes/quad.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_config.h"
#include "engine/tweening/tween_engine.h"
#include "foundation/scene/game_object_extensions.h"
#include "graphics/meshes/mesh_util.h"

namespace octolane {

void Quad::SetColor(engine::Color value) {
    topLeftColor = topRightColor = bottomLeftColor = bottomRightColor = value;
    SetDirty();
}

// A width of -2 is stored as 0, and so is NaN, because std::max returns its first argument when
// the comparison fails.
void Quad::SetWidth(float value) {
    width = std::max(0.0f, value);
    SetDirty();
}

void Quad::SetHeight(float value) {
    height = std::max(0.0f, value);
    SetDirty();
}

void Quad::BuildMesh() {
    auto& filter = GameObjectExtensions::GetOrCreateComponent<engine::MeshFilter>(Object());
    auto& renderer = GameObjectExtensions::GetOrCreateComponent<engine::MeshRenderer>(Object());
    MeshUtil::EnsureSpriteMaterial(renderer);
    mesh = &MeshUtil::CreateQuad(mesh.Get(), width, height, alignment, topLeftColor, topRightColor, bottomLeftColor,
                                 bottomRightColor);
    filter.SetMesh(mesh.Get());
    // The size or alignment may have changed since the last build, so the bounds are taken anew
    // from the new vertices.
    mesh->RecalculateBounds();
}

engine::TweenHandle Quad::colorTo(float duration, engine::Color endValue, bool isRelative) {
    // The callbacks capture this reference instead of the raw pointer and test it on each call, so
    // a tween that outlives the quad writes nothing. The getter reads the top-left corner, so a
    // quad with differing corners becomes uniform from the first write.
    engine::Ref<Quad> held(*this);
    engine::TweenConfig config;
    config.ColorFunc(
        [held](engine::Color value) {
            if (held) held->SetColor(value);
        },
        [held] { return held ? held->GetColor() : engine::Color(); }, endValue, isRelative);
    return engine::TweenEngine::To(*this, duration, config);
}

void Quad::OnCreated() { MeshUtil::RequireMeshComponents(Object()); }

void Quad::OnWake() { BuildMesh(); }

void Quad::OnWillRender() {
    if (!meshUpdateNeeded) return;
    // Cleared before building, so that a change made during the build would still cause a rebuild
    // at the next render.
    meshUpdateNeeded = false;
    BuildMesh();
}

void Quad::OnDestroy() {
    if (mesh) engine::Destroy(*mesh);
}

void Quad::OnValidate() {
    if (width == 0) engine::Log::Error("Quad with zero width (" + Object().Name() + ")", &Object());
    if (height == 0) engine::Log::Error("Quad with zero height (" + Object().Name() + ")", &Object());
}

REFLECT_ENUM(QuadAlignment, Center, TopLeft, TopCenter, TopRight, LeftCenter, RightCenter, BottomLeft, BottomCenter,
             BottomRight, Custom)

REFLECT(Quad, engine::Component) {
    FIELDS(topLeftColor, topRightColor, bottomLeftColor, bottomRightColor, width, height, alignment);
}

} // namespace octolane
