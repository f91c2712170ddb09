#include "diagnostics/drawing/drawing_on_gui.h"

#include <cmath>

#include "engine/ui/immediate/gui.h"

namespace octolane::DrawingOnGUI {

constexpr float ShortestLine = 0.001f;   ///< GUI units.
constexpr float AntiAliasedWidening = 3; ///< An antialiased line is its width of full colour between two soft edges.
constexpr float SoftEdgeAlpha = 0.5f;

namespace {

/// The quad of the segment from a to b, between the offsets `from` and `to` across it (in units of the normal).
void DrawBand(engine::Vector2 a, engine::Vector2 b, engine::Vector2 normal, float from, float to, engine::Color color) {
    engine::Gui::Quad(a + normal * from, b + normal * from, b + normal * to, a + normal * to, color);
}

} // namespace

void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color, float width, bool antiAlias) {
    engine::Vector2 delta = pointB - pointA;
    float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (length < ShortestLine) return;
    engine::Vector2 normal{-delta.y / length, delta.x / length};
    if (!antiAlias) {
        DrawBand(pointA, pointB, normal, -width / 2, width / 2, color);
        return;
    }
    float half = width * AntiAliasedWidening / 2;
    engine::Color edge{color.r, color.g, color.b, color.a * SoftEdgeAlpha};
    DrawBand(pointA, pointB, normal, -half, -width / 2, edge);
    DrawBand(pointA, pointB, normal, -width / 2, width / 2, color);
    DrawBand(pointA, pointB, normal, width / 2, half, edge);
}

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
    engine::Gui::Box({position.x, position.y, size.x, size.y}, color);
}

void DrawDot(engine::Vector2 position, float size, engine::Color color) {
    DrawFilledRect(position - engine::Vector2{size / 2, size / 2}, {size, size}, color);
}

engine::Vector2 CubeBezier(engine::Vector2 s, engine::Vector2 st, engine::Vector2 e, engine::Vector2 et, float t) {
    float rt = 1 - t;
    return s * (rt * rt * rt) + st * (3 * rt * rt * t) + et * (3 * rt * t * t) + e * (t * t * t);
}

void DrawBezierLine(engine::Vector2 start, engine::Vector2 startTangent, engine::Vector2 end,
                    engine::Vector2 endTangent, engine::Color color, float width, bool antiAlias, int segments) {
    auto count = static_cast<float>(segments);
    engine::Vector2 previous = start;
    for (int i = 1; i <= segments; ++i) {
        engine::Vector2 next = CubeBezier(start, startTangent, end, endTangent, static_cast<float>(i) / count);
        DrawLine(previous, next, color, width, antiAlias);
        previous = next;
    }
}

} // namespace octolane::DrawingOnGUI
