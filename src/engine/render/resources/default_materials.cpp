/*
 * Creates the sprite material on first request and keeps it in run-local state, creating another
 * whenever the stored reference tests empty.
 */
#include "engine/render/resources/default_materials.h"

#include "engine/core/run.h"

namespace engine::DefaultMaterials {
namespace {

struct Defaults {
    Ref<Material> sprite;
};
RunLocal<Defaults> defaults;

} // namespace

Material& Sprite() {
    Defaults& state = *defaults;
    if (!state.sprite) state.sprite = Material::Create("Sprites/Default", "Sprites-Default");
    return *state.sprite;
}

} // namespace engine::DefaultMaterials
