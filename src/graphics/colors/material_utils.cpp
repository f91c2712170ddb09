/*
 * Passes on the engine's own shader property ids, asking for them on each call and storing
 * nothing, so materials are addressed by one set of ids.
 */
#include "graphics/colors/material_utils.h"

#include "engine/render/resources/shader.h"

namespace octolane::MaterialUtils {

int ColorNameId() { return engine::ShaderProperty::Color(); }
int EmissionColorNameId() { return engine::ShaderProperty::EmissionColor(); }
int MetallicNameId() { return engine::ShaderProperty::Metallic(); }
int GlossinessNameId() { return engine::ShaderProperty::Glossiness(); }
int MainTex() { return engine::ShaderProperty::MainTex(); }

} // namespace octolane::MaterialUtils
