/*
 * Empties the mesh on request, so no geometry is left to draw.
 */
#include "input/touch/raycastable.h"

namespace octolane {

REFLECT(Raycastable, engine::Graphic) {}

void Raycastable::PopulateMesh(engine::UIMesh& mesh) const { mesh.Clear(); }

} // namespace octolane
