/*
 * Draws a random element of the asset's mesh list and returns it as a plain pointer, which passes
 * no ownership.
 */
#include "app/pools/mesh_pool.h"

#include "engine/core/reflection.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

engine::Mesh* MeshPool::GetRandomMesh() const { return ListAndArrayExtensions::GetRandomElement(meshes).Get(); }

REFLECT(MeshPool, engine::Asset) { FIELDS(meshes); }

} // namespace octolane
