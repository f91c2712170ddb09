#pragma once

#include "engine/math/rect.h"

namespace octolane {

/// Operations on rectangles. The strip splits follow the screen convention in which y grows downward: "top" is the
/// yMin side and "bottom" the yMax side.
namespace RectExtensions {

/// Each edge moved outward by half the inflation.
engine::Rect Inflate(const engine::Rect& rect, float widthInflation, float heightInflation);
/// The strip of the given width at one side; the remainder is what is left of the rectangle.
engine::Rect SplitFromRight(const engine::Rect& rect, float length, engine::Rect& rectRemains);
engine::Rect SplitFromLeft(const engine::Rect& rect, float length, engine::Rect& rectRemains);
engine::Rect SplitFromBottom(const engine::Rect& rect, float length, engine::Rect& rectRemains);
engine::Rect SplitFromTop(const engine::Rect& rect, float length, engine::Rect& rectRemains);
engine::Rect SplitFromRight(const engine::Rect& rect, float length);
engine::Rect SplitFromLeft(const engine::Rect& rect, float length);
engine::Rect SplitFromBottom(const engine::Rect& rect, float length);
engine::Rect SplitFromTop(const engine::Rect& rect, float length);
/// Each edge moved by its own offset, positive toward larger coordinates.
engine::Rect Offset(const engine::Rect& rect, float left, float right, float top, float bottom);
engine::Rect Encapsulate(const engine::Rect& self, const engine::Rect& rect);
/// Whether the segment meets an edge of the rectangle or lies inside it.
bool IntersectsLine(const engine::Rect& r, engine::Vector2 p1, engine::Vector2 p2);
/// Whether the segments meet; endpoints count, parallel and collinear segments do not.
bool LineIntersectsLine(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4);

} // namespace RectExtensions
} // namespace octolane
