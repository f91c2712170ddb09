/*
 * Builds a quad with tinted corners on the object's filter and hands the texture to the renderer
 * through a property block. OnWake has to run before RebuildMesh, which dereferences the filter
 * and renderer taken there.
 */
#include "graphics/meshes/quad_sprite.h"

#include "engine/render/resources/material_properties.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/scene/game_object_extensions.h"
#include "graphics/colors/material_utils.h"
#include "graphics/meshes/mesh_util.h"

namespace octolane {

void QuadSprite::RebuildMesh() {
    MeshUtil::EnsureSpriteMaterial(*meshRenderer);
    // The tint is folded into the corner colours here, so a changed tint shows only after another
    // rebuild.
    mesh = &MeshUtil::CreateQuad(mesh.Get(), width, height, originAlignment, tint * topLeft, tint * topRight,
                                 tint * bottomLeft, tint * bottomRight);
    meshFilter->SetMesh(mesh.Get());
    mesh->RecalculateBounds();
    // Starts empty on each rebuild, so a texture since removed is not carried along in it.
    engine::MaterialPropertyBlock block;
    if (texture) block.SetTexture(MaterialUtils::MainTex(), *texture);
    meshRenderer->SetPropertyBlock(block);
}

void QuadSprite::OnCreated() { MeshUtil::RequireMeshComponents(Object()); }

void QuadSprite::OnWake() {
    meshFilter = Object().GetComponent<engine::MeshFilter>();
    meshRenderer = Object().GetComponent<engine::MeshRenderer>();
    RebuildMesh();
}

void QuadSprite::OnDestroy() {
    if (mesh) engine::Destroy(*mesh);
}

REFLECT(QuadSprite, engine::Component) {
    FIELDS(width, height, originAlignment, tint, topLeft, topRight, bottomLeft, bottomRight, texture, meshFilter,
           meshRenderer);
}

} // namespace octolane
