#include "engine/text/world_text.h"

namespace engine {

REFLECT(WorldText, Component) { FIELDS(text, settings, color, area, pivot, pixelsPerUnit); }

void WorldText::ForceMeshUpdate(bool force) {
    TextSettings laidOut = settings;
    if (area.x <= 0) laidOut.wrap = false;
    Rect box(-area * pivot, area);
    if (!mesh.Update(text, laidOut, color, box, pixelsPerUnit, force)) return;
    TextChanged.Raise();
    TextMesh::AnyTextChanged().Raise(*this);
}

const TextGeometry& WorldText::GetTextInfo() {
    ForceMeshUpdate();
    return mesh.Geometry();
}

std::vector<TextVertex>& WorldText::MutableVertices() {
    ForceMeshUpdate();
    return mesh.Vertices();
}

} // namespace engine
