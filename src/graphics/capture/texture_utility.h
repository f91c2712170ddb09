#pragma once

#include <filesystem>

#include "engine/math/color.h"
#include "engine/render/resources/texture.h"

/// Solid textures and PNG files of textures.
namespace octolane::TextureUtility {

/// 24-bit RGB, every pixel the colour; the caller owns it.
engine::Texture2D& Create(int width, int height, engine::Color color);
/// Throws std::runtime_error when the file cannot be written.
void SaveToPng(const engine::Texture2D& texture, const std::filesystem::path& outputPath);

} // namespace octolane::TextureUtility
