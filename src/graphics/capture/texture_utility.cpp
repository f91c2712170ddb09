#include "graphics/capture/texture_utility.h"

#include <stdexcept>

namespace octolane::TextureUtility {

engine::Texture2D& Create(int width, int height, engine::Color color) {
    engine::Texture2D& texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, "Solid");
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y, color);
    texture.Apply();
    return texture;
}

void SaveToPng(const engine::Texture2D& texture, const std::filesystem::path& outputPath) {
    if (!texture.SavePng(outputPath)) throw std::runtime_error("Could not write the PNG file " + outputPath.string());
}

} // namespace octolane::TextureUtility
