/*
 * Turns an image's rectangle, frame and fill settings into triangles. Graphic::Geometry calls
 * NoteShape, which compares a snapshot of the fields and the sprite's frame with the last one;
 * when something differs, PopulateMesh picks a plain, sliced, filled or rounded builder. The
 * builders take positions from the rectangle and UVs from Frame, so a partial fill cuts the
 * picture instead of squeezing it. Radial fills and rounded corners are added as fans around a
 * centre, the rest as rectangles.
 */
#include "engine/ui/widgets/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/ui/layout/rect_transform.h"

namespace engine {

REFLECT_ENUM(ImageType, Simple, Sliced, Filled);
REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
REFLECT_STRUCT(SpriteFrame) { FIELDS(uv, size, border); }
REFLECT(Image, Graphic) {
    FIELDS(sprite, frame, type, fillMethod, fillOrigin, fillAmount, fillClockwise, cornerRadius);
}

namespace {

// Eight segments need nine points a corner, so the fan has 2 + 4 * 9 = 38 vertices.
constexpr int CornerSegments = 8;
/// The fan of a rounded rectangle: its centre, each corner's arc, and the first point again to close the outline.
constexpr size_t RoundedCorners = 2 + 4 * (CornerSegments + 1);
constexpr float Epsilon = 1e-5f;

/// Maps a point of the rectangle onto the same point of the UV rectangle.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
    // A side of zero length maps to the UV rectangle's minimum instead of dividing by zero.
    Vector2 t{rect.width > 0 ? (point.x - rect.x) / rect.width : 0,
              rect.height > 0 ? (point.y - rect.y) / rect.height : 0};
    return uv.Min() + uv.Size() * t;
}

/// Where a ray from a point inside the rectangle leaves it.
Vector2 Boundary(const Rect& rect, Vector2 from, float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    // t ends as the distance to the nearest edge ahead: from the centre of a 100 x 50 rectangle at
    // 0 degrees it is 50. Components within Epsilon are skipped because the cosine of 90 degrees
    // comes out as a tiny nonzero float; from a corner that would give t = 0 and collapse the
    // point onto the corner.
    float t = std::numeric_limits<float>::max();
    if (d.x > Epsilon) t = std::min(t, (rect.XMax() - from.x) / d.x);
    if (d.x < -Epsilon) t = std::min(t, (rect.XMin() - from.x) / d.x);
    if (d.y > Epsilon) t = std::min(t, (rect.YMax() - from.y) / d.y);
    if (d.y < -Epsilon) t = std::min(t, (rect.YMin() - from.y) / d.y);
    if (t == std::numeric_limits<float>::max()) t = 0;
    return from + d * std::max(0.0f, t);
}

/// The centre of a radial fill and the angle it starts from, counter-clockwise from +x, for a counter-clockwise fill;
/// a clockwise fill starts at the other end of the span.
struct Radial {
    Vector2 centre;
    float base = 0;
    float span = 360;
};

Radial RadialFor(FillMethod method, int origin, const Rect& r) {
    // Wraps any origin into 0 to 3, negatives included: -1 becomes 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        const Vector2 corners[] = {r.Min(), {r.XMin(), r.YMax()}, r.Max(), {r.XMax(), r.YMin()}};
        // Each base opens a quarter turn into the rectangle: the bottom-left corner covers 0 to 90
        // degrees, the top-left -90 to 0.
        const float bases[] = {0, -90, 180, 90};
        return {corners[origin], bases[origin], 90};
    }
    const Vector2 edges[] = {
        {r.Center().x, r.YMin()}, {r.XMin(), r.Center().y}, {r.Center().x, r.YMax()}, {r.XMax(), r.Center().y}};
    if (method == FillMethod::Radial180) {
        // The half turn faces inward from the edge's middle: the bottom covers 0 to 180 degrees,
        // the left -90 to 90.
        const float bases[] = {0, -90, 180, 90};
        return {edges[origin], bases[origin], 180};
    }
    // Here the origin is only the direction in which the full turn begins: -90 is down, 180 left,
    // 90 up, 0 right.
    const float starts[] = {-90, 180, 90, 0};
    return {r.Center(), starts[origin], 360};
}

} // namespace

void Image::SetSprite(Sprite* value) {
    sprite = value;
    SetVerticesDirty();
}

Texture2D* Image::MainTexture() const { return sprite ? sprite->GetTexture() : nullptr; }

SpriteFrame Image::Frame() const {
    SpriteFrame result = frame;
    // A sprite replaces only the UVs and size; the border still comes from the frame field.
    if (Sprite* picture = sprite.Get()) {
        result.uv = picture->UvRect();
        result.size = picture->GetRect().Size();
    }
    return result;
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    value = Mathf::Clamp01(value);
    if (value == fillAmount) return;
    fillAmount = value;
    SetVerticesDirty();
}

Image::Shape Image::CurrentShape() const {
    return {Frame(), type, fillMethod, fillOrigin, fillAmount, fillClockwise, cornerRadius, sprite.Get()};
}

// Reading the answer uses it up: the new shape is stored at once, so a second call returns false
// until something changes again.
bool Image::NoteShape() const {
    Shape shape = CurrentShape();
    if (shape == noted) return false;
    noted = shape;
    return true;
}

void Image::OnCreated() {
    Graphic::OnCreated();
    // A fan of 38 vertices has 36 triangles, hence 108 indices. A radius set after creation gets
    // no room in advance.
    if (cornerRadius > 0) MakeRoom(RoundedCorners, (RoundedCorners - 2) * 3);
}

void Image::PopulateMesh(UIMesh& mesh) const {
    Rect rect = GetRectTransform().GetRect();
    Color32 color(DrawnColor());
    switch (type) {
    case ImageType::Sliced: AddSliced(mesh, rect, color); return;
    case ImageType::Filled: AddFilled(mesh, rect, color); return;
    case ImageType::Simple:
        // The radius counts only without a sprite; a simple image with one keeps square corners.
        if (cornerRadius > 0 && !sprite)
            AddRounded(mesh, rect, color);
        else
            mesh.AddRect(rect, Frame().uv, color);
        return;
    }
}

void Image::AddSliced(UIMesh& mesh, const Rect& rect, Color32 color) const {
    SpriteFrame frame = Frame();
    Vector4 border = frame.border;
    // Borders that do not fit the rectangle shrink together, so the middle never turns inside out.
    float horizontal =
        border.x + border.z > rect.width && border.x + border.z > 0 ? rect.width / (border.x + border.z) : 1;
    float vertical =
        border.y + border.w > rect.height && border.y + border.w > 0 ? rect.height / (border.y + border.w) : 1;
    // With borders of 20 and 20 on a width of 30, the scale is 0.75: each border draws 15 wide and
    // the middle column has no width.
    float xs[] = {rect.XMin(), rect.XMin() + border.x * horizontal, rect.XMax() - border.z * horizontal, rect.XMax()};
    float ys[] = {rect.YMin(), rect.YMin() + border.y * vertical, rect.YMax() - border.w * vertical, rect.YMax()};
    const Rect& uv = frame.uv;
    auto fraction = [](float pixels, float size) { return size > 0 ? pixels / size : 0; };
    // The UV cuts use the unscaled borders, so a shrunken border still shows its whole strip of
    // the picture. With a frame size of 0 the cuts fall on the outer UV edges.
    float us[] = {uv.XMin(), uv.XMin() + uv.width * fraction(border.x, frame.size.x),
                  uv.XMax() - uv.width * fraction(border.z, frame.size.x), uv.XMax()};
    float vs[] = {uv.YMin(), uv.YMin() + uv.height * fraction(border.y, frame.size.y),
                  uv.YMax() - uv.height * fraction(border.w, frame.size.y), uv.YMax()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect piece = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // Skips columns and rows that have no extent, such as those of a zero border.
            if (piece.width <= 0 || piece.height <= 0) continue;
            mesh.AddRect(piece, Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
        }
}

void Image::AddFilled(UIMesh& mesh, const Rect& rect, Color32 color) const {
    SpriteFrame frame = Frame();
    // Clamped again because fillAmount is public and can be written without SetFillAmount.
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 min = rect.Min();
        Vector2 max = rect.Max();
        // At 0.25, a rectangle from 0 to 200 keeps 0 to 50 for origin 0 and 150 to 200 for any
        // other origin.
        float length = (max[axis] - min[axis]) * amount;
        if (fillOrigin == 0)
            max[axis] = min[axis] + length;
        else
            min[axis] = max[axis] - length;
        Rect part = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
        mesh.AddRect(part,
                     Rect::MinMaxRect(UvAt(rect, frame.uv, min).x, UvAt(rect, frame.uv, min).y,
                                      UvAt(rect, frame.uv, max).x, UvAt(rect, frame.uv, max).y),
                     color);
        return;
    }
    Radial radial = RadialFor(fillMethod, fillOrigin, rect);
    float sweep = radial.span * amount;
    // For a quarter fill from the bottom-left at 0.5, counter-clockwise sweeps 0 to 45 degrees and
    // clockwise 90 down to 45.
    float start = fillClockwise ? radial.base + radial.span : radial.base;
    float end = fillClockwise ? start - sweep : start + sweep;
    // The two ends of the sweep and the rectangle's corners inside it, which keep the outline exact.
    std::array<float, 6> angles{start, end};
    size_t angleCount = 2;
    for (Vector2 corner :
         {rect.Min(), Vector2{rect.XMin(), rect.YMax()}, rect.Max(), Vector2{rect.XMax(), rect.YMin()}}) {
        Vector2 d = corner - radial.centre;
        // In a Radial90 fill one corner is the centre itself and has no direction.
        if (d.SqrMagnitude() < Epsilon) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float low = std::min(start, end);
        float high = std::max(start, end);
        // atan2 answers within -180 to 180, while a sweep can run past that. For a clockwise half
        // of Radial360 from the top, the range is 270 to 450, so a corner at -45 becomes 315 and
        // is taken.
        while (angle < low)
            angle += 360;
        while (angle > high)
            angle -= 360;
        // Strict bounds keep a corner that lies exactly on an end of the sweep from being added
        // twice.
        if (angle > low && angle < high) angles[angleCount++] = angle;
    }
    const auto swept = angles.begin() + static_cast<std::ptrdiff_t>(angleCount);
    // The fan joins neighbouring points, so they must run from start to end; out of order, its
    // triangles would overlap.
    if (fillClockwise)
        std::sort(angles.begin(), swept, std::greater<>());
    else
        std::sort(angles.begin(), swept);
    std::array<UIVertex, 1 + angles.size()> fan;
    fan[0] = {{radial.centre.x, radial.centre.y, 0}, color, UvAt(rect, frame.uv, radial.centre)};
    for (size_t i = 0; i < angleCount; ++i) {
        Vector2 point = Boundary(rect, radial.centre, angles[i]);
        fan[i + 1] = {{point.x, point.y, 0}, color, UvAt(rect, frame.uv, point)};
    }
    // Passes on only the filled part of the array, which has room for the centre, both ends and
    // four corners.
    mesh.AddFan(std::span(fan).first(1 + angleCount));
}

void Image::AddRounded(UIMesh& mesh, const Rect& rect, Color32 color) const {
    SpriteFrame frame = Frame();
    // Limited to half the shorter side so that the arcs never cross: a radius of 30 on 100 x 40
    // becomes 20, a pill.
    float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Vector2 centres[] = {{rect.XMax() - radius, rect.YMax() - radius},
                               {rect.XMax() - radius, rect.YMin() + radius},
                               {rect.XMin() + radius, rect.YMin() + radius},
                               {rect.XMin() + radius, rect.YMax() - radius}};
    std::array<UIVertex, RoundedCorners> fan;
    fan[0] = {{rect.Center().x, rect.Center().y, 0}, color, UvAt(rect, frame.uv, rect.Center())};
    size_t next = 1;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= CornerSegments; ++step) {
            // Runs clockwise from the top: corner 0 goes from 90 to 0 degrees, corner 1 from 0 to
            // -90. The centres must stay in that order, since the straight sides are the joins
            // between one arc's end and the next one's start.
            float degrees = 90.0f - 90.0f * static_cast<float>(corner) -
                            90.0f * static_cast<float>(step) / static_cast<float>(CornerSegments);
            float radians = degrees * Mathf::Deg2Rad;
            Vector2 point = centres[corner] + Vector2{std::cos(radians), std::sin(radians)} * radius;
            fan[next++] = {{point.x, point.y, 0}, color, UvAt(rect, frame.uv, point)};
        }
    // By now next is 37, the last slot; without this point the top side would stay open.
    fan[next] = fan[1];
    mesh.AddFan(fan);
}

} // namespace engine
