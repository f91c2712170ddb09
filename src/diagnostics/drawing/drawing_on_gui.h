#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"

namespace octolane {

/// Lines, rectangles, dots and Bezier curves for the immediate-mode GUI, in GUI units: origin top left, y down.
namespace DrawingOnGUI {

/// What the drawing is made of, made once a run on first use.
struct Resources {
    engine::Ref<engine::Texture2D> lineTex;   ///< One white pixel.
    engine::Ref<engine::Texture2D> aaLineTex; ///< A white pixel between two clear ones: a line with soft edges.
    engine::Ref<engine::Material> blitMaterial;
    engine::Ref<engine::Material> blendMaterial;
    engine::Rect lineRect{0, 0, 1, 1};

    Resources();
};
const Resources& Shared();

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
