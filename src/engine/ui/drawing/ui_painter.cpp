/*
 * Rasterizes UI batches on the processor. Paint fills a picture with the background and takes each
 * batch's indices three at a time; for each pixel centre inside a triangle, the corner colours are
 * mixed, a glyph atlas may thin the alpha, and the result is blended over the pixel. Batches and
 * triangles are painted in list order, so later ones cover earlier ones. Saving turns the rows
 * over, since the picture starts at the bottom.
 */
#include "engine/ui/drawing/ui_painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace engine {

namespace {

// Bilinear sample of the atlas, 0 to 1. Texel centres sit at half steps, hence the -0.5: with a
// width of 4, uv.x 0.5 gives x 1.5, an even mix of texels 1 and 2. Texels outside the atlas count
// as empty.
float Coverage(const GlyphAtlas& atlas, Vector2 uv) {
    float x = uv.x * static_cast<float>(atlas.width) - 0.5f;
    float y = uv.y * static_cast<float>(atlas.height) - 0.5f;
    // Floor, not a plain cast, which rounds towards zero: x = -0.5 must give texel -1 and a weight
    // of 0.5, not texel 0 and a weight of -0.5.
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0);
    float fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= atlas.width || py >= atlas.height) return 0.0f;
        return static_cast<float>(atlas.coverage[static_cast<size_t>(py * atlas.width + px)]) / 255.0f;
    };
    float bottom = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    float top = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return bottom * (1 - fy) + top * fy;
}

// Source-over with a colour not yet multiplied by its alpha. Half alpha over an opaque pixel gives
// 0.5 + 1 * 0.5 = 1, so an opaque background stays opaque.
void Blend(Color32& target, Color source) {
    float a = Mathf::Clamp01(source.a);
    Color below = target.ToColor();
    target = Color32(Color{source.r * a + below.r * (1 - a), source.g * a + below.g * (1 - a),
                           source.b * a + below.b * (1 - a), a + below.a * (1 - a)});
}

void PaintTriangle(UIPicture& picture, const UIVertex& a, const UIVertex& b, const UIVertex& c,
                   const GlyphAtlas* atlas) {
    auto edge = [](Vector3 p, Vector3 q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    // Twice the signed area. Dividing by it makes the weights positive inside for either winding:
    // for (0,0), (4,0), (0,4) it is 16, and the centre (0.5, 0.5) gets the weights 0.75, 0.125 and
    // 0.125.
    float area = edge(a.position, b.position, c.position.x, c.position.y);
    // A triangle without area covers nothing and would divide by zero below.
    if (std::abs(area) < 1e-8f) return;
    float minX = std::min({a.position.x, b.position.x, c.position.x});
    float maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y});
    float maxY = std::max({a.position.y, b.position.y, c.position.y});
    // The bounds are cut to the picture; a triangle wholly outside leaves an empty range, and the
    // loops do not run.
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(picture.width - 1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(picture.height - 1, static_cast<int>(std::ceil(maxY)));
    Color ca = a.color.ToColor(), cb = b.color.ToColor(), cc = c.color.ToColor();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float py = static_cast<float>(y) + 0.5f;
            float wa = edge(b.position, c.position, px, py) / area;
            float wb = edge(c.position, a.position, px, py) / area;
            float wc = 1 - wa - wb;
            // A weight of zero passes, so a centre exactly on an edge is painted.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            Color color = ca * wa + cb * wb + cc * wc;
            if (atlas) color.a *= Coverage(*atlas, a.uv * wa + b.uv * wb + c.uv * wc);
            Blend(picture.pixels[static_cast<size_t>(y * picture.width + x)], color);
        }
}

} // namespace

// A width or height below 1 becomes 1, so the picture has at least one pixel. Indices must point
// into their own batch's vertices; one or two left over at the end are ignored.
UIPicture UIPainter::Paint(const std::vector<UIDrawBatch>& batches, int width, int height, Color background) {
    UIPicture picture{std::max(1, width), std::max(1, height), {}};
    picture.pixels.assign(static_cast<size_t>(picture.width * picture.height), Color32(background));
    for (const UIDrawBatch& batch : batches) {
        const auto& v = batch.mesh.vertices;
        const auto& i = batch.mesh.indices;
        for (size_t t = 0; t + 2 < i.size(); t += 3)
            PaintTriangle(picture, v[static_cast<size_t>(i[t])], v[static_cast<size_t>(i[t + 1])],
                          v[static_cast<size_t>(i[t + 2])], batch.atlas);
    }
    return picture;
}

bool UIPicture::SavePng(const std::filesystem::path& file) const {
    // Files keep their top row first.
    std::vector<Color32> flipped(pixels.size());
    // With a height of 3, file row 0 comes from picture row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + (height - 1 - y) * width, width, flipped.begin() + y * width);
    // The surface borrows the pixels of `flipped` without copying them, so that vector must live
    // until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    // IMG_SavePNG returns 0 on success; the surface is freed whichever way it went.
    bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
