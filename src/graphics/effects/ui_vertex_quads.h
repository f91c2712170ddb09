#pragma once

#include <vector>

#include "engine/ui/widgets/ui_mesh.h"

namespace octolane {

/// The four corners of one quad of a UI vertex stream.
struct UIVertexQuad {
    engine::UIVertex bl;
    engine::UIVertex tl;
    engine::UIVertex tr;
    engine::UIVertex br;
};

/// A UI vertex stream read as quads of six records: bl, tl, tr, tr, br, bl.
namespace UIVertexListExtensions {

int GetQuadCount(const std::vector<engine::UIVertex>& list);
void GetQuadAtIndex(const std::vector<engine::UIVertex>& list, int quadIndex, UIVertexQuad& quad);
void SetQuadAtIndex(std::vector<engine::UIVertex>& list, int quadIndex, const UIVertexQuad& quad);

} // namespace UIVertexListExtensions
} // namespace octolane
