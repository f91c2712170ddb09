/*
 * Reads and writes quads in a flat list of six-record groups; an index past the end throws from
 * at().
 */
#include "graphics/effects/ui_vertex_quads.h"

namespace octolane::UIVertexListExtensions {

namespace {

constexpr int RecordsPerQuad = 6;

} // namespace

// Leftover records are not counted: 20 records make 3 quads.
int GetQuadCount(const std::vector<engine::UIVertex>& list) { return static_cast<int>(list.size()) / RecordsPerQuad; }

void GetQuadAtIndex(const std::vector<engine::UIVertex>& list, int quadIndex, UIVertexQuad& quad) {
    // Quad 2 starts at record 12; records 15 and 17 repeat tr and bl, so they are not read.
    auto b = static_cast<size_t>(quadIndex) * RecordsPerQuad;
    quad.bl = list.at(b);
    quad.tl = list.at(b + 1);
    quad.tr = list.at(b + 2);
    quad.br = list.at(b + 4);
}

void SetQuadAtIndex(std::vector<engine::UIVertex>& list, int quadIndex, const UIVertexQuad& quad) {
    auto b = static_cast<size_t>(quadIndex) * RecordsPerQuad;
    list.at(b) = quad.bl;
    list.at(b + 1) = quad.tl;
    list.at(b + 2) = quad.tr;
    list.at(b + 3) = quad.tr;
    list.at(b + 4) = quad.br;
    list.at(b + 5) = quad.bl;
}

} // namespace octolane::UIVertexListExtensions
