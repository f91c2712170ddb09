/*
 * Registers the prefab group types and the collider choice with the engine's reflection; it holds
 * no logic.
 */
#include "tracks/building/prefab_group.h"

namespace octolane {

REFLECT(PrefabGroup, engine::Component) {}
REFLECT_ENUM(DefaultCollider, None, Box, Sphere, Mesh)
REFLECT(PrefabGroup_Statics, PrefabGroup) {
    FIELDS(nameFilter, defaultCollider, isStaticGeometry, physicMaterial, material, castShadows, receiveShadows);
}

} // namespace octolane
