#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace octolane {

/// Lines, rectangles, dots and Bezier curves for the immediate-mode GUI, in GUI units: origin top left, y down.
namespace DrawingOnGUI {

/// A quad of the given thickness centred on the segment; nothing for a segment shorter than 0.001. Antialiased lines
/// are three times as thick, with soft edges.
void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color, float width, bool antiAlias);
/// The outline between the two corners.
void DrawRect(engine::Vector2 min, engine::Vector2 max, engine::Color color, float width, bool antiAlias);
void DrawRect(const engine::Rect& rect, engine::Color color, float width, bool antiAlias);
void DrawFilledRect(engine::Vector2 position, engine::Vector2 size, engine::Color color);
/// A filled square centred on the position.
void DrawDot(engine::Vector2 position, float size, engine::Color color);

/// The cubic Bezier point at t; st and et are the inner control points themselves, not offsets.
engine::Vector2 CubeBezier(engine::Vector2 s, engine::Vector2 st, engine::Vector2 e, engine::Vector2 et, float t);
/// The curve as that many straight pieces; nothing below one.
void DrawBezierLine(engine::Vector2 start, engine::Vector2 startTangent, engine::Vector2 end,
                    engine::Vector2 endTangent, engine::Color color, float width, bool antiAlias, int segments);

} // namespace DrawingOnGUI
} // namespace octolane
