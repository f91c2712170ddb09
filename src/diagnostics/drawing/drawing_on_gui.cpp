/*
 * Segments, rectangle outlines and curves all pass through DrawLine, which turns one segment into
 * one textured quad. Dots go through DrawFilledRect, which submits an axis-aligned quad itself.
 * Both take their textures and materials from Shared, a per-run set that is checked at each call,
 * so callers need no setup step.
 */
#include "diagnostics/drawing/drawing_on_gui.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/core/run.h"
#include "engine/ui/immediate/gui.h"

namespace octolane::DrawingOnGUI {

constexpr float ShortestLine = 0.001f;   ///< GUI units.
constexpr float AntiAliasedWidening = 3; ///< An antialiased line is its width of full colour between two soft edges.

namespace {

// Builds a texture one pixel wide, filled upwards from row 0. The height must equal the number of
// alphas, since one row is written for each. Colour stays white so that the tint given at drawing
// decides the result.
engine::Texture2D& MakeTexture(std::string_view name, int height, std::initializer_list<float> alphasFromBottom) {
    engine::Texture2D& texture = engine::Texture2D::Create(1, height, engine::TextureFormat::ARGB32);
    texture.SetName(name);
    int row = 0;
    for (float alpha : alphasFromBottom)
        texture.SetPixel(0, row++, {1, 1, 1, alpha});
    texture.SetWrapMode(engine::TextureWrapMode::Clamp);
    texture.Apply();
    return texture;
}

engine::RunLocal<Resources> resources;

} // namespace

Resources::Resources()
    : lineTex(MakeTexture("Debug Line", 1, {1})), aaLineTex(MakeTexture("Debug Soft Line", 3, {0, 1, 0})),
      blitMaterial(engine::Gui::BlitMaterial()), blendMaterial(engine::Gui::BlendMaterial()) {}

const Resources& Shared() {
    // Losing one asset replaces the whole set in place, so the reference returned refers to the
    // same slot before and after.
    Resources& shared = *resources;
    // Assets go when a run ends; a later run makes its own.
    if (!shared.lineTex || !shared.aaLineTex || !shared.blitMaterial || !shared.blendMaterial) shared = Resources();
    return shared;
}

// Example: from (0, 0) to (10, 0) with width 2 and antialiasing, w is 6, across is (0, 6) and
// origin is (0, -3), so the quad covers y from -3 to 3.
void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color, float width, bool antiAlias) {
    engine::Vector2 delta = pointB - pointA;
    float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // This also keeps the divisions by length below away from zero when both points coincide.
    if (length < ShortestLine) return;
    const Resources& shared = Shared();
    engine::Texture2D& texture = antiAlias ? *shared.aaLineTex : *shared.lineTex;
    engine::Material& material = antiAlias ? *shared.blendMaterial : *shared.blitMaterial;
    float w = antiAlias ? width * AntiAliasedWidening : width;
    // The unit square, its x along the segment and its y across it, w thick and centred on the segment.
    engine::Vector2 across{-w * delta.y / length, w * delta.x / length};
    engine::Vector2 origin = pointA - across * 0.5f;
    engine::Gui::TexturedQuad(origin, origin + delta, origin + delta + across, origin + across, texture,
                              shared.lineRect, color, material);
}

// Each edge is centred on the border, so half the width falls outside the corners given. Swapped
// corners give the same outline.
void DrawRect(engine::Vector2 min, engine::Vector2 max, engine::Color color, float width, bool antiAlias) {
    DrawLine({min.x, min.y}, {max.x, min.y}, color, width, antiAlias);
    DrawLine({min.x, max.y}, {max.x, max.y}, color, width, antiAlias);
    DrawLine({min.x, min.y}, {min.x, max.y}, color, width, antiAlias);
    DrawLine({max.x, min.y}, {max.x, max.y}, color, width, antiAlias);
}

void DrawRect(const engine::Rect& rect, engine::Color color, float width, bool antiAlias) {
    DrawRect({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, color, width, antiAlias);
}

void DrawFilledRect(engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    const Resources& shared = Shared();
    // The corners run in the same order as in DrawLine: along x first, then down, then back.
    engine::Gui::TexturedQuad(position, position + engine::Vector2{size.x, 0}, position + size,
                              position + engine::Vector2{0, size.y}, *shared.lineTex, shared.lineRect, color,
                              *shared.blitMaterial);
}

void DrawDot(engine::Vector2 position, float size, engine::Color color) {
    DrawFilledRect(position - engine::Vector2{size / 2, size / 2}, {size, size}, color);
}

// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. Mind the order: each
// end point comes before its own control point.
engine::Vector2 CubeBezier(engine::Vector2 s, engine::Vector2 st, engine::Vector2 e, engine::Vector2 et, float t) {
    float rt = 1 - t;
    return s * (rt * rt * rt) + st * (3 * rt * rt * t) + et * (3 * rt * t * t) + e * (t * t * t);
}

void DrawBezierLine(engine::Vector2 start, engine::Vector2 startTangent, engine::Vector2 end,
                    engine::Vector2 endTangent, engine::Color color, float width, bool antiAlias, int segments) {
    auto count = static_cast<float>(segments);
    engine::Vector2 previous = start;
    for (int i = 1; i <= segments; ++i) {
        // Steps are even in t, not in length. With 4 segments t is 0.25, 0.5, 0.75 and 1, so the
        // last piece ends on the end point.
        engine::Vector2 next = CubeBezier(start, startTangent, end, endTangent, static_cast<float>(i) / count);
        DrawLine(previous, next, color, width, antiAlias);
        previous = next;
    }
}

} // namespace octolane::DrawingOnGUI
