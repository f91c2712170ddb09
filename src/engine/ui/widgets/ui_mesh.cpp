/*
 * Appends quads, rectangles and fans to one vertex list and one index list, and converts the mesh
 * to and from a flat run of triangle corners. The adders take the vertex count before inserting as
 * the base of their indices, so shapes can follow one another without disturbing earlier ones.
 */
#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

void UIMesh::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    // Both triangles share the diagonal from bl to tr. With 8 vertices already present the indices
    // are 8, 9, 10 and 10, 11, 8.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UIMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    AddQuad({{rect.XMin(), rect.YMin(), 0}, color, {uv.XMin(), uv.YMin()}},
            {{rect.XMin(), rect.YMax(), 0}, color, {uv.XMin(), uv.YMax()}},
            {{rect.XMax(), rect.YMax(), 0}, color, {uv.XMax(), uv.YMax()}},
            {{rect.XMax(), rect.YMin(), 0}, color, {uv.XMax(), uv.YMin()}});
}

void UIMesh::AddFan(std::span<const UIVertex> fan) {
    // Too few points for a triangle add nothing, not even their vertices.
    if (fan.size() < 3) return;
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), fan.begin(), fan.end());
    // A fan of 5 points runs i from 1 to 3 and gives 3 triangles.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        // Clockwise whichever way the fan turns.
        Vector3 a = fan[static_cast<size_t>(i)].position - fan[0].position;
        Vector3 b = fan[static_cast<size_t>(i) + 1].position - fan[0].position;
        // The sign of the cross product's z gives the turn: a = (1, 0) and b = (0, 1) give 1,
        // counter-clockwise, so the last two indices are swapped.
        bool counterClockwise = a.x * b.y - a.y * b.x > 0;
        if (counterClockwise)
            indices.insert(indices.end(), {first, first + i + 1, first + i});
        else
            indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
}

std::vector<UIVertex> UIMesh::TriangleStream() const {
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (int index : indices)
        stream.push_back(vertices.at(static_cast<size_t>(index)));
    return stream;
}

// Appends to what the mesh holds; replacing its contents with an edited stream takes a Clear
// first.
void UIMesh::AddTriangleStream(const std::vector<UIVertex>& stream) {
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), stream.begin(), stream.end());
    for (int i = 0; i < static_cast<int>(stream.size()); ++i)
        indices.push_back(first + i);
}

} // namespace engine
