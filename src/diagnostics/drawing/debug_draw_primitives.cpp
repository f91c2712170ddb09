/*
 * Draws each kind of debug shape with GUI calls. Shapes hold world coordinates; Draw adds the
 * anchor's offset, projects the points through the context's camera and hands GUI points to the
 * drawing helpers. Line widths and font sizes are not projected, so they do not change with the
 * camera's distance.
 */
#include "diagnostics/drawing/debug_draw_primitives.h"

#include <cmath>

#include "diagnostics/drawing/drawing_on_gui.h"
#include "engine/core/run.h"
#include "engine/math/mathf.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/ui/immediate/gui.h"

namespace octolane {

constexpr float OutlineWidth = 1;      ///< GUI units.
constexpr float FirstCircleAngle = 45; ///< Degrees.

namespace {
// Wraps the anchor so that a run starts with MiddleCenter, and not with whatever the bare
// enumeration would start with.
struct DefaultTextAnchor {
    engine::TextAnchor value = engine::TextAnchor::MiddleCenter;
};
engine::RunLocal<DefaultTextAnchor> defaultAlignement;
} // namespace

engine::Vector2 DebugDrawContext::ToGui(engine::Vector3 world) const {
    engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // Turns y over, from up to down: on a screen 1080 high, a point 200 above the bottom gets y
    // 880.
    return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
}

void DebugDrawPrimitive::Draw(const DebugDrawContext&, engine::Vector3) const {}

engine::Vector3 DebugDrawPrimitive::Offset() const {
    engine::SceneObject* anchor = relativeTo.Get();
    // Without a living anchor the offset is zero, so the shape falls back to its own coordinates
    // as world positions.
    return anchor && !anchor->IsDestroying() ? anchor->GetTransform().Position() : engine::Vector3{};
}

void DebugDrawRectangle::Draw(const DebugDrawContext& context, engine::Vector3 offset) const {
    // The names refer to world corners. After the turn of y, in an upright view, min has the
    // larger GUI y.
    engine::Vector2 min = context.ToGui(engine::Vector3{rect.x, rect.y, 0} + offset);
    engine::Vector2 max = context.ToGui(engine::Vector3{rect.x + rect.width, rect.y + rect.height, 0} + offset);
    DrawingOnGUI::DrawRect(min, max, color, OutlineWidth, false);
}

void DebugDrawLine::Draw(const DebugDrawContext& context, engine::Vector3 offset) const {
    DrawingOnGUI::DrawLine(context.ToGui(from + offset), context.ToGui(to + offset), color, OutlineWidth, false);
}

void DebugDrawPoint::Draw(const DebugDrawContext& context, engine::Vector3 offset) const {
    DrawingOnGUI::DrawDot(context.ToGui(position + offset), size, color);
}

void DebugDrawCircle::Draw(const DebugDrawContext& context, engine::Vector3 offset) const {
    engine::Vector3 centre = engine::Vector3{center.x, center.y, 0} + offset;
    float step = 360.0f / static_cast<float>(segmentCount);
    engine::Vector2 previous;
    // Runs one step past the last corner to close the outline: with 6 segments the angles go 45,
    // 105 and so on to 405, which is 45 again. The first pass just sets the starting point.
    for (int k = 0; k <= segmentCount; ++k) {
        float angle = (FirstCircleAngle + static_cast<float>(k) * step) * engine::Mathf::Deg2Rad;
        engine::Vector2 point =
            context.ToGui(centre + engine::Vector3{std::sin(angle) * radius, std::cos(angle) * radius, 0});
        if (k > 0) DrawingOnGUI::DrawLine(previous, point, color, OutlineWidth, false);
        previous = point;
    }
}

// Handed out by reference, so an assignment changes the default for the rest of the run.
engine::TextAnchor& DebugDrawText::DefaultAlignement() { return defaultAlignement->value; }

void DebugDrawText::Draw(const DebugDrawContext& context, engine::Vector3 offset) const {
    engine::Vector2 point = context.ToGui(position + offset);
    engine::GuiStyle& style = context.textStyle;
    const engine::Font* chosen = font ? font.Get() : context.defaultFont;
    // Font, size and alignment are all written each time, because the shared style still holds
    // those of the text drawn before.
    style.font = chosen ? chosen->File() : std::string(engine::Font::BuiltInName);
    style.fontSize = fontSize >= 1 ? fontSize : 0;
    style.alignment = alignement;
    engine::Vector2 measured = engine::Gui::CalcSize(text, style);
    // Twice the text's size, centred on the point, so that the alignment decides on which side the
    // text lies. For point (100, 50) and a text of 40 by 10 the rectangle starts at (60, 40) and
    // is 80 by 20: MiddleCenter centres the text on the point, while an upper left alignment ends
    // it there.
    engine::Rect rect{point - measured, measured * 2};
    if (shadowAlpha > 0) {
        // Scaled by the text's own alpha, so the shadow fades with it: 0.5 of a half transparent
        // text gives 0.25.
        engine::Gui::SetColor({0, 0, 0, shadowAlpha * color.a});
        engine::Gui::Label({rect.x + 1, rect.y + 1, rect.width, rect.height}, text, style);
    }
    engine::Gui::SetColor(color);
    engine::Gui::Label(rect, text, style);
}

} // namespace octolane
