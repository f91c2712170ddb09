/*
 * An immediate-mode GUI: once a frame RunFrame empties the draw list and calls OnGui on the
 * enabled behaviours, whose calls add triangles and answer clicks on the spot. All of them share
 * one state holding the tint, the stack of areas, the open row and the pointer's press. Callers
 * work in pixels from the top left of the current area, and positions are flipped to bottom-left
 * pixels only when vertices are made. Rows are placed when they end, so their buttons test clicks
 * against last frame's places.
 */
#include "engine/ui/immediate/gui.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"
#include "engine/render/window/window.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/drawing/canvas_renderer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT(GuiBehaviour, Component) {}

namespace {

/// One item of a row, placed when the row ends.
struct RowItem {
    enum class Kind { Button, Space, Flexible } kind;
    std::string text;
    GuiStyle style;
    float width = 0;
    float height = 0;
};

// RunFrame resets the drawing state; the behaviours, the press, the two materials and last frame's
// row buttons carry over. `areas` and `layoutYs` grow and shrink together, one entry for each open
// area.
struct GuiState {
    std::vector<Ref<GuiBehaviour>> behaviours;
    std::vector<Ref<GuiBehaviour>> running; ///< The behaviours of this frame's pass.
    UIDrawBatches batches;
    Color color = Color::White();
    std::vector<Rect> areas;     ///< Top-left origin, y down, in pixels.
    std::vector<float> layoutYs; ///< Below the last row of each area.
    std::vector<RowItem> row;
    bool inRow = false;
    std::vector<Rect> rowButtons;         ///< Where this frame's row buttons were placed, in call order.
    std::vector<Rect> previousRowButtons; ///< And last frame's, which this frame's clicks are tested against.
    size_t rowButtonIndex = 0;
    // Where the button went down, in top-left pixels; (-1, -1), off the screen, while there is no
    // press.
    Vector2 pressStart{-1, -1};
    Ref<Material> blit;
    Ref<Material> blend;

    GuiState() {
        CanvasRenderer::Install();
        // With the UI's input step, after the events: the draw list is ready before anything draws.
        UISystem::AddInputStep([] { Gui::RunFrame(); });
    }
};

RunLocal<GuiState> state;

float ScreenHeight() { return static_cast<float>(Screen::Height()); }

// The innermost open area, already in absolute pixels, or the whole screen when none is open.
Rect Area() {
    return state->areas.empty() ? Rect(0, 0, static_cast<float>(Screen::Width()), ScreenHeight()) : state->areas.back();
}

// Moves the rectangle but does not clip it: (10, 20, 80, 30) in an area at (100, 50) becomes (110,
// 70, 80, 30).
Rect InArea(const Rect& rect) {
    Rect area = Area();
    return {area.x + rect.x, area.y + rect.y, rect.width, rect.height};
}

/// A rectangle of top-left pixels as bottom-left pixels.
Rect ToScreen(const Rect& rect) { return {rect.x, ScreenHeight() - rect.y - rect.height, rect.width, rect.height}; }

// Fill the returned mesh before asking for another: the batches sit in a vector, which may move
// them when it grows.
UIMesh& Batch(const GlyphAtlas* atlas, Texture2D* texture = nullptr, Material* material = nullptr) {
    return state->batches.For(atlas, texture, material);
}

/// A point of the current area, top-left pixels, as a screen vertex.
UIVertex Corner(Vector2 point, Color32 color, Vector2 uv) {
    Rect area = Area();
    return {{area.x + point.x, ScreenHeight() - (area.y + point.y), 0}, color, uv};
}

// Reads through the current event system's module, so an input override drives this GUI as well;
// without a system it reads the live input. The y is flipped: on a screen 600 high, 580 from the
// bottom is 20 from the top.
Vector2 PointerTopLeft(bool& down, bool& wentDown, bool& wentUp) {
    Vector2 position;
    if (EventSystem* system = EventSystem::Current()) {
        PointerInput& input = system->Module().GetInput();
        position = input.MousePosition();
        down = input.GetMouseButton(0);
        wentDown = input.GetMouseButtonDown(0);
        wentUp = input.GetMouseButtonUp(0);
    } else {
        Vector3 mouse = Input::MousePosition();
        position = {mouse.x, mouse.y};
        down = Input::GetMouseButton(0);
        wentDown = Input::GetMouseButtonDown(0);
        wentUp = Input::GetMouseButtonUp(0);
    }
    return {position.x, ScreenHeight() - position.y};
}

// All four edges count as inside, so a point on the border between two touching rectangles is in
// both.
bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax();
}

TextSettings SettingsFor(const GuiStyle& style) {
    TextSettings settings;
    settings.font = style.font;
    Font& font = Font::Load(style.font);
    // A size of zero or less means the font's default.
    settings.fontSize = static_cast<float>(style.fontSize > 0 ? style.fontSize : font.DefaultSize());
    settings.alignment = style.alignment;
    settings.wrap = style.wordWrap;
    settings.richText = false;
    settings.edgeColor = Color::Clear();
    return settings;
}

/// Draws a style's background and text in a rectangle of absolute top-left pixels.
void DrawContent(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // `rect` is absolute, while Box adds the area's origin itself, so it is taken off first: x 110
    // in an area at 100 is passed as 10. Left in, the background would be shifted twice.
    if (style.background.a > 0)
        Gui::Box({rect.x - Area().x, rect.y - Area().y, rect.width, rect.height}, style.background);
    if (text.empty()) return;
    Rect inner{rect.x + style.padding.left, rect.y + style.padding.top,
               rect.width - style.padding.left - style.padding.right,
               rect.height - style.padding.top - style.padding.bottom};
    Font& font = Font::Load(style.font);
    Color color = style.textColor * state->color;
    TextGeometry geometry = TextLayout::Build(text, SettingsFor(style), color, font, ToScreen(inner));
    // Asked for after the background, which goes to a batch without an atlas; this one then
    // follows it, and the text lies on top.
    UIMesh& mesh = Batch(&font.Atlas());
    for (const TextCharacter& character : geometry.characters) {
        if (!character.isVisible) continue;
        // vertexIndex is the first of the character's four corners.
        const TextVertex* quad = &geometry.vertices[static_cast<size_t>(character.vertexIndex)];
        UIVertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {quad[i].position, quad[i].color, quad[i].uv};
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

// True in the frame of the release, when both the press and the release lie inside. RunFrame
// records the press before the behaviours run, so a press and release within one frame also count.
bool Clicked(const Rect& absolute) {
    bool down = false, wentDown = false, wentUp = false;
    Vector2 pointer = PointerTopLeft(down, wentDown, wentUp);
    return wentUp && Contains(absolute, pointer) && Contains(absolute, state->pressStart);
}

} // namespace

void GuiBehaviour::OnEnable() { state->behaviours.emplace_back(*this); }

void GuiBehaviour::OnDisable() { std::erase(state->behaviours, Ref<GuiBehaviour>(*this)); }

namespace Gui {

Color GetColor() { return state->color; }
void SetColor(Color color) { state->color = color; }

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) { DrawContent(InArea(rect), text, style); }

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Rect absolute = InArea(rect);
    DrawContent(absolute, text, style);
    return Clicked(absolute);
}

// With neither atlas nor texture the batch is plain colour, so boxes drawn one after another share
// it.
void Box(const Rect& rect, Color color) {
    Rect screen = ToScreen(InArea(rect));
    Batch(nullptr).AddRect(screen, Rect(0, 0, 1, 1), Color32(color * state->color));
}

// The corners go around from the top left of `source`: top right, bottom right, bottom left. The
// points are relative to the current area, and `source` is in texture coordinates.
void TexturedQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Texture2D& texture, const Rect& source, Color tint,
                  Material& material) {
    Color32 tinted(tint * state->color);
    // The corners run down the texture's rows from its top, since GUI points go down and UV rows go up.
    const UIVertex corners[] = {
        Corner(a, tinted, {source.XMin(), source.YMax()}), Corner(b, tinted, {source.XMax(), source.YMax()}),
        Corner(c, tinted, {source.XMax(), source.YMin()}), Corner(d, tinted, {source.XMin(), source.YMin()})};
    Batch(nullptr, &texture, &material).AddFan(corners);
}

Material& BlitMaterial() {
    if (!state->blit) state->blit = Material::Create("Sprites/Default", "GUI Blit");
    return *state->blit;
}

// Made on first use and kept, like the blit material. The two are separate objects, so a setting
// changed on one leaves the other alone, and their quads never share a batch.
Material& BlendMaterial() {
    if (!state->blend) state->blend = Material::Create("Sprites/Default", "GUI Blend");
    return *state->blend;
}

// Measures without wrapping, in a rectangle too large to matter, and adds the padding: text of 40
// by 16 with 6 at each side and 3 above and below gives 52 by 22.
Vector2 CalcSize(std::string_view text, const GuiStyle& style) {
    TextSettings settings = SettingsFor(style);
    settings.wrap = false;
    TextGeometry geometry =
        TextLayout::Build(text, settings, Color::White(), Font::Load(style.font), Rect(0, 0, 1e6f, 1e6f));
    return geometry.preferredSize +
           Vector2{style.padding.left + style.padding.right, style.padding.top + style.padding.bottom};
}

// Relative to the area already open, so areas nest: (10, 10) inside one at (100, 50) starts at
// (110, 60). Its rows start again at 0.
void BeginArea(const Rect& area) {
    state->areas.push_back(InArea(area));
    state->layoutYs.push_back(0);
}

void EndArea() {
    // An end without a beginning does nothing.
    if (state->areas.empty()) return;
    state->areas.pop_back();
    state->layoutYs.pop_back();
}

float LayoutY() { return state->layoutYs.empty() ? 0 : state->layoutYs.back(); }

void BeginHorizontal() {
    // Drops the items of a row that was never ended.
    state->row.clear();
    state->inRow = true;
}

// Only queues the button, since its place depends on the whole row. The click is tested against
// the place that the button with the same call number had last frame: the third call reads entry
// 2. Calls must therefore keep their order between frames; a button with no entry yet returns
// false.
bool RowButton(std::string_view text, const GuiStyle& style) {
    Vector2 size = CalcSize(text, style);
    state->row.push_back({RowItem::Kind::Button, std::string(text), style, size.x, size.y});
    size_t index = state->rowButtonIndex++;
    return index < state->previousRowButtons.size() && Clicked(state->previousRowButtons[index]);
}

// Zero height, so a space does not make the row taller.
void Space(float pixels) { state->row.push_back({RowItem::Kind::Space, {}, {}, pixels, 0}); }

void FlexibleSpace() { state->row.push_back({RowItem::Kind::Flexible, {}, {}, 0, 0}); }

void EndHorizontal() {
    if (!state->inRow) return;
    state->inRow = false;
    Rect area = Area();
    float used = 0;
    float height = 0;
    int flexible = 0;
    for (const RowItem& item : state->row) {
        used += item.width;
        height = std::max(height, item.height);
        flexible += item.kind == RowItem::Kind::Flexible;
    }
    // The flexible spaces share what is left: buttons of 80 and 60 in an area 300 wide leave 160,
    // or 80 for each of two. A row that is too wide leaves them 0 and runs past the area.
    float spare = flexible > 0 ? std::max(0.0f, area.width - used) / static_cast<float>(flexible) : 0;
    float y = area.y + LayoutY();
    float x = area.x;
    for (const RowItem& item : state->row) {
        float width = item.kind == RowItem::Kind::Flexible ? spare : item.width;
        // Each item takes the row's height, so a short button is stretched to match the tallest.
        Rect placed{x, y, width, height};
        if (item.kind == RowItem::Kind::Button) {
            state->rowButtons.push_back(placed);
            DrawContent(placed, item.text, item.style);
        }
        x += width;
    }
    // Inside an area the next row starts below this one.
    if (!state->layoutYs.empty()) state->layoutYs.back() += height;
    state->row.clear();
}

// A view of the batches, not a copy: it holds until the next drawing call or RunFrame changes
// them.
std::span<const UIDrawBatch> DrawList() { return state->batches.Batches(); }

void RunFrame() {
    GuiState& gui = *state;
    gui.batches.Clear();
    gui.color = Color::White();
    gui.areas.clear();
    gui.layoutYs.clear();
    // Last frame's places become the ones to test against, and the older list is reused for this
    // frame's.
    std::swap(gui.previousRowButtons, gui.rowButtons);
    gui.rowButtons.clear();
    gui.rowButtonIndex = 0;
    bool down = false, wentDown = false, wentUp = false;
    Vector2 pointer = PointerTopLeft(down, wentDown, wentUp);
    if (wentDown) gui.pressStart = pointer;
    // A behaviour may come or go while the others draw: they run as the list stood.
    gui.running.assign(gui.behaviours.begin(), gui.behaviours.end());
    for (const Ref<GuiBehaviour>& behaviour : gui.running) {
        GuiBehaviour* live = behaviour.Get();
        // A behaviour earlier in this pass may have destroyed or disabled this one.
        if (!live || !live->IsActiveAndEnabled()) continue;
        // Each behaviour draws in its own colours: a tint that one leaves set does not reach the next.
        gui.color = Color::White();
        World::Guard(*live, [live] { live->OnGui(); });
    }
    // Cleared only after the behaviours ran, because their click tests need the press in the frame
    // of the release.
    if (wentUp) gui.pressStart = {-1, -1};
}

} // namespace Gui
} // namespace engine
