/*
 * Writes the stored colours into a property block and hands it to the renderer; the setters alone
 * change nothing on screen.
 */
#include "graphics/skins/voxel_material_color.h"

#include "engine/scene/scene_object.h"
#include "graphics/colors/material_utils.h"

namespace octolane {

void VoxelMaterialColor::OnWake() {
    // Replaces any serialised reference; without a renderer on the object, the update below
    // returns early.
    renderer = Object().GetComponent<engine::Renderer>();
    UpdateMaterialPropertyBlock();
}

void VoxelMaterialColor::UpdateMaterialPropertyBlock() {
    if (!renderer) return;
    propertyBlock.SetColor(MaterialUtils::ColorNameId(), color);
    propertyBlock.SetColor(MaterialUtils::EmissionColorNameId(), emission);
    renderer->SetPropertyBlock(propertyBlock, 0);
}

REFLECT(VoxelMaterialColor, engine::Component) { FIELDS(color, emission, renderer); }

} // namespace octolane
