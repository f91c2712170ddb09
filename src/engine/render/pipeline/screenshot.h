#pragma once

#include <filesystem>

#include "engine/render/resources/bitmap.h"

namespace engine {

/// The picture of the last frame, read back from the screen before it was shown.
class Screenshot {
public:
    /// While on, every frame is read back into memory (tests use it); off by default, as it costs.
    static void KeepFrames(bool keep);
    /// The last frame kept, row 0 at the bottom; empty before one was kept.
    static const Bitmap& LastFrame();
    /// Writes the next frame drawn, upright, to a PNG file.
    static void SaveNextFrame(const std::filesystem::path& file);
    /// Reads the current target (the screen or the active render texture) now, mid-frame.
    static Bitmap ReadCurrentTarget();
};

} // namespace engine
