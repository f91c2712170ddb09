#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/drawing/canvas_draw_list.h"

namespace engine {

/// Pixels of a picture in memory, row 0 at the bottom.
struct UIPicture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool SavePng(const std::filesystem::path& file) const;
};

/// Paints UI batches into a picture on the processor, blending each triangle over what is there: what tests and
/// screenshots look at while no renderer draws canvases.
namespace UIPainter {

UIPicture Paint(const std::vector<UIDrawBatch>& batches, int width, int height, Color background = Color::Black());

} // namespace UIPainter
} // namespace engine
