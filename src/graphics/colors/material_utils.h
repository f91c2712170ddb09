#pragma once

/// The shader property ids under which every part of the framework colours and textures materials.
namespace octolane::MaterialUtils {

int ColorNameId();         ///< "_Color"
int EmissionColorNameId(); ///< "_EmissionColor"
int MetallicNameId();      ///< "_Metallic"
int GlossinessNameId();    ///< "_Glossiness"
int MainTex();             ///< "_MainTex"

} // namespace octolane::MaterialUtils
