/*
 * Moves images between files and memory through SDL surfaces of four bytes a pixel in the order
 * red, green, blue, alpha. Surfaces keep their top row first and a Bitmap its bottom row, so both
 * directions flip the rows while copying. Failures are logged with the file's name and reported by
 * the return value, not by an exception.
 */
#include "engine/render/resources/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    if (Empty()) {
        Log::Error(fmt::format("An empty image cannot be saved to {}", file.string()));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(fmt::format("Saving {} failed: {}", file.string(), SDL_GetError()));
        return false;
    }
    // The file's first row is the top one; ours is the bottom.
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the surface's pitch may be wider than its pixels.
        // With a height of 4, our row 0 goes to surface row 3.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(height - 1 - y) * surface->pitch;
        std::memcpy(row, &pixels[static_cast<size_t>(y) * static_cast<size_t>(width)], static_cast<size_t>(width) * 4);
    }
    bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Error(fmt::format("Saving {} failed: {}", file.string(), IMG_GetError()));
    // Reached whether or not the write succeeded, so the surface is freed either way.
    SDL_FreeSurface(surface);
    return saved;
}

Bitmap Bitmap::Load(const std::filesystem::path& file, int svgHeight) {
    Bitmap image;
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) {
        Log::Error(fmt::format("The image {} cannot be read: {}", file.string(), SDL_GetError()));
        return image;
    }
    SDL_Surface* loaded = nullptr;
    if (file.extension() == ".svg" && svgHeight > 0) {
        // A width of 0 lets SDL_image derive it from the height and keep the proportions. The
        // second 0 argument of the other call, like the one here, leaves the stream open for us to
        // close.
        loaded = IMG_LoadSizedSVG_RW(stream, 0, svgHeight);
    } else {
        loaded = IMG_Load_RW(stream, 0);
    }
    SDL_RWclose(stream);
    if (!loaded) {
        Log::Error(fmt::format("The image {} cannot be read: {}", file.string(), IMG_GetError()));
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(fmt::format("The image {} cannot be converted: {}", file.string(), SDL_GetError()));
        return image;
    }
    // The size is set only once the conversion has succeeded, so every earlier return hands back
    // an image that is Empty().
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        auto* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(image.height - 1 - y) * rgba->pitch;
        std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width)], row,
                    static_cast<size_t>(image.width) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
