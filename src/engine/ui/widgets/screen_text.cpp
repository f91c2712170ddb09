#include "engine/ui/widgets/screen_text.h"

#include "engine/scene/scene_object.h"
#include "engine/text/rich_text.h"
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

void ScreenText::SetFontSize(float value) {
    settings.fontSize = value;
    SetVerticesDirty();
}

void ScreenText::SetAlpha(float value) {
    Color color = GetColor();
    color.a = value;
    SetColor(color);
}

size_t ScreenText::CharacterCount() const {
    return settings.richText ? Utf8::CharacterCount(RichText::StripTags(text)) : Utf8::CharacterCount(text);
}

float ScreenText::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1;
    Vector3 lossy = GetTransform().LossyScale();
    // Glyphs are rasterised for the pixels they cover on screen, whatever scales the branch.
    float worldScale = canvas && canvas->IsScreenSpace() ? std::abs(lossy.y) : scale;
    return worldScale > 0 ? worldScale : 1;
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

Vector2 ScreenText::PreferredSize() {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    TextMesh measure;
    measure.Update(text, unwrapped, GetColor(), GetRectTransform().GetRect(), PixelsPerUnit());
    return measure.Geometry().preferredSize;
}

void ScreenText::PopulateMesh(UIMesh& out) const {
    const_cast<ScreenText*>(this)->ForceMeshUpdate();
    const TextGeometry& geometry = mesh.Geometry();
    // The vertex colours hold each character's own colour; the element's tint and alpha multiply over them.
    Color drawn = DrawnColor();
    Color base = GetColor();
    Color factor{base.r > 0 ? drawn.r / base.r : drawn.r, base.g > 0 ? drawn.g / base.g : drawn.g,
                 base.b > 0 ? drawn.b / base.b : drawn.b, base.a > 0 ? drawn.a / base.a : drawn.a};
    for (const TextCharacter& character : geometry.characters) {
        if (!character.isVisible) continue;
        const TextVertex* quad = &geometry.vertices[static_cast<size_t>(character.vertexIndex)];
        UIVertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {quad[i].position, Color32(quad[i].color.ToColor() * factor), quad[i].uv};
        out.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

} // namespace engine
