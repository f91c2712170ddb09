#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Pixels in memory, row 0 at the bottom as the screen and textures keep them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; ///< width * height, row by row from the bottom.

    bool Empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * static_cast<size_t>(width) + x); }
    Color32& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * static_cast<size_t>(width) + x); }

    /// Writes a PNG that shows the image upright (its top row first); false, with an error logged, when it cannot.
    bool SavePng(const std::filesystem::path& file) const;
    /// Reads a PNG or an SVG; an SVG is rasterised to the given height in pixels (its own size when 0). Empty, with
    /// an error that names the file, when it cannot be read.
    static Bitmap Load(const std::filesystem::path& file, int svgHeight = 0);
};

} // namespace engine
