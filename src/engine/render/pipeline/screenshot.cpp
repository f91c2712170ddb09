/*
 * Leaves capture requests in the shared FrameState and hands out the frame kept there; only
 * ReadCurrentTarget reads pixels itself.
 */
#include "engine/render/pipeline/screenshot.h"

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/resources/texture.h"
#include "engine/render/window/window.h"

namespace engine {

void Screenshot::KeepFrames(bool keep) { FrameState::Get().keepFrames = keep; }

const Bitmap& Screenshot::LastFrame() { return FrameState::Get().lastFrame; }

// One path is held, so a later call replaces it.
void Screenshot::SaveNextFrame(const std::filesystem::path& file) { FrameState::Get().saveNext = file; }

Bitmap Screenshot::ReadCurrentTarget() {
    Bitmap image;
    GlRenderer* gl = FrameState::Get().Gpu();
    // Without graphics the bitmap comes back as constructed, with nothing read into it.
    if (!gl) return image;
    RenderTexture* active = RenderTexture::Active();
    RectInt rect =
        active ? RectInt{0, 0, active->Width(), active->Height()} : RectInt{0, 0, Screen::Width(), Screen::Height()};
    gl->ReadPixels(rect, image);
    return image;
}

} // namespace engine
