#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/ui_draw_batches.h"
#include "engine/ui/immediate/gui_style.h"

namespace engine {

class Material;
class Texture2D;

/// A component that draws with the immediate-mode calls of Gui: the UI calls OnGui of every active one once a frame,
/// after its pointer events and before the frame callbacks.
class GuiBehaviour : public Component {
public:
    virtual void OnGui() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Immediate-mode drawing for diagnostics, inside OnGui: rectangles are in screen pixels with the origin at the top
/// left and y going down. What is drawn goes on top of every canvas; buttons read the pointer through the UI's
/// input, so a replay presses them too.
namespace Gui {

/// Multiplies everything drawn after it.
Color GetColor();
void SetColor(Color color);

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = GuiStyle::Label());
/// True in the frame in which a press that began on the button is released on it.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = GuiStyle::Button());
void Box(const Rect& rect, Color color);
/// A texture over a quad through four points, in order around it from the top left, showing the source rectangle
/// of the texture in UV units (0, 0, 1, 1 is all of it), tinted, and drawn with the material.
void TexturedQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Texture2D& texture, const Rect& source, Color tint,
                  Material& material);
/// The materials of immediate-mode drawing: for plain textured drawing, and for drawing that blends soft edges.
Material& BlitMaterial();
Material& BlendMaterial();
/// The size the text takes in the style, padding included.
Vector2 CalcSize(std::string_view text, const GuiStyle& style = GuiStyle::Label());

/// Rectangles between these are relative to the area's corner; layout rows fill the area's width.
void BeginArea(const Rect& area);
void EndArea();

/// A row of laid-out items across the current area, below the rows before it.
void BeginHorizontal();
/// Its buttons answer for where they were placed in the last frame, since the row is placed at its end.
bool RowButton(std::string_view text, const GuiStyle& style = GuiStyle::Button());
void Space(float pixels);
void FlexibleSpace();
void EndHorizontal();
/// The y, within the current area, below the last row.
float LayoutY();

/// What this frame's OnGui calls drew, in screen pixels with the origin at the bottom left.
std::span<const UIDrawBatch> DrawList();
/// Runs every active GuiBehaviour; the UI does this once a frame.
void RunFrame();

} // namespace Gui
} // namespace engine
