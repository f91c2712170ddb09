#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/resources/bitmap.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };
enum class TextureFormat { RGB24, RGBA32, ARGB32 };

/// Pixels that the GPU samples: the base of textures filled by code or files and of render targets.
class Texture : public Asset {
public:
    ~Texture() override;

    int Width() const { return width; }
    int Height() const { return height; }
    void SetFilterMode(FilterMode value);
    TextureWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode value);

    /// The GPU's name for the texture, made on first use; 0 without graphics.
    virtual uint32_t GpuTexture() = 0;

protected:
    void ReleaseGpu();
    void ApplySampling();

    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    uint32_t gpuTexture = 0;
    uint32_t gpuContext = 0; ///< The GL context the texture belongs to.
};

/// A texture whose pixels live in memory as well: set and read them, then Apply to upload.
class Texture2D : public Texture {
public:
    /// A new texture of the size (at least 1 x 1), transparent black.
    static Texture2D& Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             std::string_view name = "Texture");
    /// A texture from an image file (PNG or SVG, an SVG at the given height in pixels); nullptr, with an error that
    /// names the file, when it cannot be read.
    static Texture2D* Load(const std::filesystem::path& file, int svgHeight = 0);
    /// A white texture of 1 x 1, shared by everything drawn without one.
    static Texture2D& White();

    TextureFormat Format() const { return format; }
    void Resize(int width, int height);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void SetPixels(const Bitmap& pixels);
    void SetPixels32(std::span<const Color32> pixels);
    /// Uploads the pixels to the GPU.
    void Apply();
    /// Copies a rectangle of the current render target (the screen, or the active render texture) into these
    /// pixels at (destX, destY); call Apply to upload them. Mid-frame is fine.
    void ReadPixels(const RectInt& source, int destX, int destY);
    bool SavePng(const std::filesystem::path& file) const { return image.SavePng(file); }

    uint32_t GpuTexture() override;

private:
    TextureFormat format = TextureFormat::RGBA32;
    Bitmap image;
    bool dirty = true;
};

/// A texture that cameras and blits draw into, with a depth buffer.
class RenderTexture : public Texture {
public:
    ~RenderTexture() override;

    /// Width and height at least 1; depthBits 0 or 24.
    static RenderTexture& Create(int width, int height, int depthBits = 24, std::string_view name = "RenderTexture");

    /// Where drawing and ReadPixels go when no camera says otherwise; nullptr is the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    uint32_t GpuTexture() override;
    /// The GPU's framebuffer of the target; 0 without graphics.
    uint32_t GpuFramebuffer();

private:
    void Build();

    int depthBits = 24;
    uint32_t framebuffer = 0;
    uint32_t depthBuffer = 0;
};

} // namespace engine
