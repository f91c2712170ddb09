#include "engine/ui/widgets/screen_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

REFLECT(ScreenText, Graphic) { FIELDS(text, settings); }

void ScreenText::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    SetVerticesDirty();
}

void ScreenText::SetSettings(const TextSettings& value) {
    settings = value;
    SetVerticesDirty();
}

void ScreenText::SetAlpha(float value) {
    Color color = GetColor();
    color.a = value;
    SetColor(color);
}

namespace {

/// The scale glyphs are rasterised for, of a text drawn at that scale of its canvas: never less than the canvas's,
/// and above it the next doubling, so that a text that pops in or grows in an animation draws the glyphs it has
/// rather than rasterising every size it passes through, and is still drawn from glyphs at least as fine as it.
float GlyphScale(float relative) {
    if (!(relative > 1) || !std::isfinite(relative)) return 1;
    return std::exp2(std::ceil(std::log2(relative)));
}

} // namespace

size_t ScreenText::CharacterCount() const {
    return settings.richText ? Utf8::CharacterCount(RichText::StripTags(text)) : Utf8::CharacterCount(text);
}

void ScreenText::OnCreated() {
    RequestGlyphs(text);
    Geometry();
}

void ScreenText::RequestGlyphs(std::string_view characters) const {
    TextLayout::RequestGlyphs(characters, settings, GetColor(), Font::Load(settings.font), PixelsPerUnit());
}

float ScreenText::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return 1;
    // Glyphs are rasterised for the pixels they cover on screen: the canvas's scale, times whatever scales the
    // branch between the canvas and the text.
    float rootScale = std::abs(canvas->GetTransform().LossyScale().y);
    float relative = rootScale > 0 ? std::abs(GetTransform().LossyScale().y) / rootScale : 1;
    float pixels = canvas->ScaleFactor() * GlyphScale(relative);
    return pixels > 0 && std::isfinite(pixels) ? pixels : 1;
}

void ScreenText::ForceMeshUpdate(bool force) {
    if (!mesh.Update(text, settings, GetColor(), GetRectTransform().GetRect(), PixelsPerUnit(), force)) return;
    SetVerticesDirty();
    TextChanged.Raise();
    TextMesh::AnyTextChanged().Raise(*this);
}

const TextGeometry& ScreenText::GetTextInfo() {
    ForceMeshUpdate();
    return mesh.Geometry();
}

std::vector<TextVertex>& ScreenText::MutableVertices() {
    ForceMeshUpdate();
    return mesh.Vertices();
}

void ScreenText::UpdateVertexData() {
    mesh.VerticesChanged();
    SetVerticesDirty();
}

bool ScreenText::NoteShape() const {
    const_cast<ScreenText*>(this)->ForceMeshUpdate();
    return false;
}

const GlyphAtlas* ScreenText::Atlas() const { return &Font::Load(settings.font).Atlas(); }

namespace {

/// Directions of the copies that make the soft edge around each glyph.
constexpr Vector2 EdgeDirections[] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                      {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};

/// One glyph's quad, moved by the offset, in its vertices' own colours times `factor`, or all in `edge` when given.
void AddGlyph(UIMesh& out, const TextVertex* quad, Vector2 offset, Color factor, const Color* edge = nullptr) {
    UIVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        Color32 color(edge ? *edge : quad[i].color.ToColor() * factor);
        corners[i] = {quad[i].position + Vector3{offset.x, offset.y, 0}, color, quad[i].uv};
    }
    out.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

} // namespace

void ScreenText::PopulateMesh(UIMesh& out) const {
    const_cast<ScreenText*>(this)->ForceMeshUpdate();
    const TextGeometry& geometry = mesh.Geometry();
    // As much room as the layout keeps, so that the text changing in play finds it.
    const size_t copies = geometry.edgeWidth > 0 ? 1 + std::size(EdgeDirections) : 1;
    const size_t quads = geometry.characters.capacity() * copies;
    out.vertices.reserve(out.vertices.size() + (quads * 4));
    out.indices.reserve(out.indices.size() + (quads * 6));
    // The vertex colours hold each character's own colour; the element's tint and alpha multiply over them.
    Color drawn = DrawnColor();
    Color base = GetColor();
    Color factor{base.r > 0 ? drawn.r / base.r : drawn.r, base.g > 0 ? drawn.g / base.g : drawn.g,
                 base.b > 0 ? drawn.b / base.b : drawn.b, base.a > 0 ? drawn.a / base.a : drawn.a};
    // The soft edge goes under every glyph: overlapping copies of the glyph in the edge colour, faint each.
    if (geometry.edgeWidth > 0) {
        Color edge = geometry.edgeColor;
        edge.a *= drawn.a / 3;
        for (const TextCharacter& character : geometry.characters) {
            if (!character.isVisible) continue;
            const TextVertex* quad = &geometry.vertices[static_cast<size_t>(character.vertexIndex)];
            for (Vector2 direction : EdgeDirections)
                AddGlyph(out, quad, direction * geometry.edgeWidth, factor, &edge);
        }
    }
    for (const TextCharacter& character : geometry.characters) {
        if (!character.isVisible) continue;
        const TextVertex* quad = &geometry.vertices[static_cast<size_t>(character.vertexIndex)];
        AddGlyph(out, quad, {}, factor);
    }
}

} // namespace engine
