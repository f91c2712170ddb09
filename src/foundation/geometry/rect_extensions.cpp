/*
 * Cuts, grows, shifts and merges rectangles, and tests segments against them. The strip splits all
 * go through Split: each turns a length into a cut coordinate and names the setters of the two
 * edges that meet there. IntersectsLine runs LineIntersectsLine on the four edges before it looks
 * at containment.
 */
#include "foundation/geometry/rect_extensions.h"

#include <algorithm>

namespace octolane::RectExtensions {

using engine::Rect;
using engine::Vector2;

Rect Inflate(const Rect& rect, float widthInflation, float heightInflation) {
    return Rect::MinMaxRect(rect.XMin() - widthInflation / 2, rect.YMin() - heightInflation / 2,
                            rect.XMax() + widthInflation / 2, rect.YMax() + heightInflation / 2);
}

namespace {

using EdgeSetter = void (Rect::*)(float);

// Cuts the rectangle where `cut` lies: the strip moves one edge there, the remainder the opposite one.
Rect Split(const Rect& rect, float cut, EdgeSetter stripEdge, EdgeSetter remainsEdge, Rect& rectRemains) {
    // The remainder is written before the strip is copied from rect, so the two references must
    // not name the same object.
    rectRemains = rect;
    (rectRemains.*remainsEdge)(cut);
    Rect strip = rect;
    (strip.*stripEdge)(cut);
    return strip;
}

} // namespace

Rect SplitFromRight(const Rect& rect, float length, Rect& rectRemains) {
    // With x from 0 to 10 and length 3 the cut is at 7: the strip is 7..10 and the remainder 0..7.
    return Split(rect, rect.XMax() - length, &Rect::SetXMin, &Rect::SetXMax, rectRemains);
}

Rect SplitFromLeft(const Rect& rect, float length, Rect& rectRemains) {
    return Split(rect, rect.XMin() + length, &Rect::SetXMax, &Rect::SetXMin, rectRemains);
}

Rect SplitFromBottom(const Rect& rect, float length, Rect& rectRemains) {
    return Split(rect, rect.YMax() - length, &Rect::SetYMin, &Rect::SetYMax, rectRemains);
}

Rect SplitFromTop(const Rect& rect, float length, Rect& rectRemains) {
    return Split(rect, rect.YMin() + length, &Rect::SetYMax, &Rect::SetYMin, rectRemains);
}

Rect SplitFromRight(const Rect& rect, float length) {
    Rect ignored;
    return SplitFromRight(rect, length, ignored);
}
Rect SplitFromLeft(const Rect& rect, float length) {
    Rect ignored;
    return SplitFromLeft(rect, length, ignored);
}
Rect SplitFromBottom(const Rect& rect, float length) {
    Rect ignored;
    return SplitFromBottom(rect, length, ignored);
}
Rect SplitFromTop(const Rect& rect, float length) {
    Rect ignored;
    return SplitFromTop(rect, length, ignored);
}

Rect Offset(const Rect& rect, float left, float right, float top, float bottom) {
    // Taking left off the width keeps the right edge independent of it: x 10, width 20, left 2,
    // right 5 give x 12, width 23.
    return {rect.x + left, rect.y + top, rect.width + right - left, rect.height + bottom - top};
}

Rect Encapsulate(const Rect& self, const Rect& rect) {
    return Rect::MinMaxRect(std::min(self.XMin(), rect.XMin()), std::min(self.YMin(), rect.YMin()),
                            std::max(self.XMax(), rect.XMax()), std::max(self.YMax(), rect.YMax()));
}

bool LineIntersectsLine(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    Vector2 a = p2 - p1;
    Vector2 b = p3 - p4;
    Vector2 c = p1 - p3;
    float d = a.y * b.x - a.x * b.y;
    if (d == 0) return false;
    // alpha / d and beta / d are the fractions along p1-p2 and p3-p4 where the lines meet;
    // comparing with d saves the division, but the tests flip with its sign. (0,0)-(2,2) and
    // (0,2)-(2,0) give d = -8 and alpha = beta = -4, halfway on both.
    float alpha = b.y * c.x - b.x * c.y;
    float beta = a.x * c.y - a.y * c.x;
    if (d > 0) return alpha >= 0 && alpha <= d && beta >= 0 && beta <= d;
    return alpha <= 0 && alpha >= d && beta <= 0 && beta >= d;
}

bool IntersectsLine(const Rect& r, Vector2 p1, Vector2 p2) {
    Vector2 corners[] = {{r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
    for (int i = 0; i < 4; ++i)
        if (LineIntersectsLine(p1, p2, corners[i], corners[(i + 1) % 4])) return true;
    // A segment with one end inside and one outside has already met an edge, so only full
    // containment is left.
    return r.Contains(p1) && r.Contains(p2);
}

} // namespace octolane::RectExtensions
