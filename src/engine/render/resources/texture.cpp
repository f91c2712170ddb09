/*
 * Manages textures that hold their pixels in main memory and render targets that live on the GPU.
 * Both create their GL objects when first asked for them, and again once the GL context has
 * changed. Edits to a Texture2D touch the bitmap and set a dirty flag, and GpuTexture uploads the
 * bitmap when that flag is set. A RenderTexture builds its colour texture, framebuffer and
 * optional depth buffer together in Build. The shared white texture and the active target are kept
 * per run.
 */
#include "engine/render/resources/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(Texture, Asset) {}
REFLECT(Texture2D, Texture) {}
REFLECT(RenderTexture, Texture) {}
REFLECT_ENUM(FilterMode, Point, Bilinear, Trilinear)
REFLECT_ENUM(TextureWrapMode, Repeat, Clamp)
REFLECT_ENUM(TextureFormat, RGB24, RGBA32, ARGB32)

namespace {

struct TextureState {
    Ref<Texture2D> white;
    Ref<RenderTexture> active;
};
RunLocal<TextureState> textures;

} // namespace

Texture::~Texture() { ReleaseGpu(); }

void Texture::ReleaseGpu() { gpu::FreeTexture(gpuTexture, gpuContext); }

void Texture::SetFilterMode(FilterMode value) {
    filterMode = value;
    ApplySampling();
}

void Texture::SetWrapMode(TextureWrapMode value) {
    wrapMode = value;
    ApplySampling();
}

// Does nothing until a texture exists in the current context; the stored settings are then applied
// when it is made. Leaves this texture bound to GL_TEXTURE_2D.
void Texture::ApplySampling() {
    if (!gpuTexture || gpuContext != gpu::ContextId()) return;
    glBindTexture(GL_TEXTURE_2D, gpuTexture);
    // Trilinear filters like Bilinear, as just one mip level is uploaded. The filter must be set
    // at all because GL's default minifying filter expects mipmaps, and a texture without them
    // would count as incomplete.
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture2D& Texture2D::Create(int width, int height, TextureFormat format, std::string_view name) {
    Texture2D& texture = AssetPool::Adopt(std::make_unique<Texture2D>());
    texture.SetName(name);
    texture.format = format;
    texture.Resize(width, height);
    return texture;
}

Texture2D* Texture2D::Load(const std::filesystem::path& file, int svgHeight) {
    Bitmap image = Bitmap::Load(file, svgHeight);
    if (image.Empty()) return nullptr;
    Texture2D& texture = Create(image.width, image.height, TextureFormat::RGBA32, file.stem().string());
    texture.SetPixels(image);
    return &texture;
}

// Made on first use and kept for later calls; made again if the reference has become empty.
Texture2D& Texture2D::White() {
    TextureState& state = *textures;
    if (!state.white) {
        Texture2D& white = Create(1, 1, TextureFormat::RGBA32, "White");
        white.SetPixel(0, 0, Color::White());
        state.white = white;
    }
    return *state.white;
}

// Sizes below 1 become 1, and the old pixels are not kept: everything turns transparent black.
void Texture2D::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
    dirty = true;
}

// Coordinates outside the image read the nearest edge pixel, whereas SetPixel ignores them.
Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return image.At(x, y).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    image.At(x, y) = Color32(color);
    dirty = true;
}

// Takes on the bitmap's size as well as its pixels; an empty bitmap changes nothing.
void Texture2D::SetPixels(const Bitmap& pixels) {
    if (pixels.Empty()) return;
    width = pixels.width;
    height = pixels.height;
    image = pixels;
    dirty = true;
}

// Copies as many pixels as both sides have. A short span leaves the rest of the image as it was,
// and the excess of a long one is dropped.
void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    size_t count = std::min(pixels.size(), image.pixels.size());
    std::copy_n(pixels.begin(), count, image.pixels.begin());
    dirty = true;
}

// Without a ready GPU the flag stays set, so the upload happens at the first GpuTexture call that
// can do it.
void Texture2D::Apply() {
    dirty = true;
    GpuTexture();
}

// Reads from whichever framebuffer is bound at the time, so the source must be made active first.
// The result lands in the bitmap and reaches the GPU at the next Apply or GpuTexture.
void Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
    if (!gpu::Ready() || source.width <= 0 || source.height <= 0) return;
    std::vector<Color32> read(static_cast<size_t>(source.width) * static_cast<size_t>(source.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(source.x, source.y, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            int tx = destX + x, ty = destY + y;
            // Drops what falls outside this image. Four columns read to destX 2 of a texture 4
            // wide keep the first two and skip those for x = 4 and 5.
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            Color32 pixel = read[static_cast<size_t>(y) * static_cast<size_t>(source.width) + x];
            // Pixels are stored with four channels whatever the format, so an RGB24 texture is
            // made opaque here instead of taking the framebuffer's alpha.
            if (format == TextureFormat::RGB24) pixel.a = 255;
            image.At(tx, ty) = pixel;
        }
    dirty = true;
}

uint32_t Texture2D::GpuTexture() {
    if (!gpu::Ready()) return 0;
    // The old name is forgotten, not deleted, since in the new context the same number could
    // belong to another texture.
    if (gpuTexture && gpuContext != gpu::ContextId()) gpuTexture = 0; // made by a context that is gone
    if (!gpuTexture) {
        gpuTexture = gpu::NewTexture();
        gpuContext = gpu::ContextId();
        // A new texture has no contents, so the bitmap must be sent even if it has not changed
        // since the last upload.
        dirty = true;
    }
    if (dirty) {
        glBindTexture(GL_TEXTURE_2D, gpuTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        ApplySampling();
        dirty = false;
    }
    return gpuTexture;
}

// Runs before the base destructor, which frees the colour texture, so the context id is still
// there for all three.
RenderTexture::~RenderTexture() {
    gpu::FreeFramebuffer(framebuffer, gpuContext);
    gpu::FreeRenderbuffer(depthBuffer, gpuContext);
}

RenderTexture& RenderTexture::Create(int width, int height, int depthBits, std::string_view name) {
    RenderTexture& texture = AssetPool::Adopt(std::make_unique<RenderTexture>());
    texture.SetName(name);
    texture.width = std::max(width, 1);
    texture.height = std::max(height, 1);
    // Any positive depth request gives 24 bits, the format that Build allocates; zero or less
    // gives no depth buffer.
    texture.depthBits = depthBits > 0 ? 24 : 0;
    return texture;
}

RenderTexture* RenderTexture::Active() { return textures->active.Get(); }

// The target is remembered even when the GPU is not ready, but is not bound then. nullptr binds
// framebuffer 0. The viewport is left as it was.
void RenderTexture::SetActive(RenderTexture* target) {
    textures->active = target;
    if (!gpu::Ready()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->GpuFramebuffer() : 0);
}

void RenderTexture::Build() {
    if (!gpu::Ready()) return;
    // All three names are dropped together, because objects of an old context cannot be mixed with
    // new ones.
    if (gpuContext != gpu::ContextId()) gpuTexture = framebuffer = depthBuffer = 0;
    // The framebuffer's name marks the target as built, so repeated calls cost little.
    if (framebuffer) return;
    gpuContext = gpu::ContextId();
    gpuTexture = gpu::NewTexture();
    glBindTexture(GL_TEXTURE_2D, gpuTexture);
    // Passing nullptr reserves storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
    framebuffer = gpu::NewFramebuffer();
    GLint previous = 0;
    // Remembers the bound framebuffer and restores it at the end, so that asking for this texture
    // in the middle of drawing does not redirect the drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture, 0);
    if (depthBits > 0) {
        depthBuffer = gpu::NewRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    // Checked once everything is attached. After a failure the framebuffer keeps its name, so
    // later calls return early and the error is not logged again for this context.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A render texture could not be made complete", this);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

uint32_t RenderTexture::GpuTexture() {
    Build();
    return gpuTexture;
}

// Gives 0 when the GPU was never ready, which SetActive would bind as the default framebuffer.
uint32_t RenderTexture::GpuFramebuffer() {
    Build();
    return framebuffer;
}

} // namespace engine
