/*
 * Keeps a text's settings as component fields and mirrors them into a `TextRenderer`, which does
 * the layout. The setters here write to both places, and `OnWillRender` rebuilds later for however
 * many changes were made. Reflected fields can be filled without the setters, so the first render
 * goes through `ForceRecreate`, which copies them all across. `UpdateGeometry` then puts the mesh
 * and, where needed, a material on the object.
 */
#include "graphics/text/text_mesh_ex.h"

#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/glyph_textures.h"
#include "foundation/scene/game_object_extensions.h"
#include "graphics/meshes/mesh_util.h"

namespace octolane {

namespace {

// The renderer takes its width literally, and 0 would cut a line at its first visible glyph; so 0
// and -1 become `NoWrap`, while 12.5 stays 12.5.
float WrapWidth(float lineMaxWidth) { return lineMaxWidth > 0 ? lineMaxWidth : TextRenderer::NoWrap; }

} // namespace

void TextMeshEx::SetText(std::string_view value) {
    text = value;
    textRenderer.SetText(value);
}
void TextMeshEx::SetCharacterSize(float value) {
    characterSize = value;
    textRenderer.SetScale(value);
}
void TextMeshEx::SetLineMaxWidth(float value) {
    lineMaxWidth = value;
    textRenderer.SetLineMaxWidth(WrapWidth(value));
}
void TextMeshEx::SetAnchor(TextAnchorPosition value) {
    anchor = value;
    textRenderer.SetAnchor(value);
}
void TextMeshEx::SetAlignement(TextAlignmentMode value) {
    alignment = value;
    textRenderer.SetAlignment(value);
}
void TextMeshEx::SetColor(engine::Color value) {
    color = value;
    textRenderer.SetColor(value);
}
void TextMeshEx::SetFont(engine::Font* value) {
    font = value;
    textRenderer.SetFont(value);
}
void TextMeshEx::SetLetterSpacing(engine::Vector2 value) {
    letterSpacing = value;
    textRenderer.SetLetterSpacing(value);
}
void TextMeshEx::SetLetterSpacingMode(LetterSpacingMode value) {
    letterSpacingMode = value;
    textRenderer.SetLetterSpacingMode(value);
}

// Runs a pending layout first, so the height fits the latest settings.
float TextMeshEx::Height() { return textRenderer.GetBounds().height; }

void TextMeshEx::ForceRecreate() {
    isInitialized = true;
    textRenderer.SetText(text);
    textRenderer.SetScale(characterSize);
    textRenderer.SetAlignment(alignment);
    textRenderer.SetAnchor(anchor);
    textRenderer.SetColor(color);
    textRenderer.SetFont(font.Get());
    textRenderer.SetLineMaxWidth(WrapWidth(lineMaxWidth));
    textRenderer.SetLetterSpacing(letterSpacing);
    textRenderer.SetLetterSpacingMode(letterSpacingMode);
    UpdateGeometry();
}

void TextMeshEx::UpdateGeometry() {
    auto& filter = GameObjectExtensions::GetOrCreateComponent<engine::MeshFilter>(Object());
    auto& renderer = GameObjectExtensions::GetOrCreateComponent<engine::MeshRenderer>(Object());
    // Without a font the object shows no mesh, and a renderer marked as changed stays so, which
    // brings each render back here until a font is set.
    if (!font) {
        filter.SetMesh(nullptr);
        return;
    }
    filter.SetMesh(textRenderer.GetMesh());
    // A material already on the mesh renderer wins over both the custom one and the font's.
    if (renderer.SharedMaterial()) return;
    renderer.SetSharedMaterial(customMaterial ? customMaterial.Get()
                                              : &engine::GlyphTextures::MaterialFor(font->Atlas()));
}

void TextMeshEx::OnCreated() { MeshUtil::RequireMeshComponents(Object()); }

void TextMeshEx::OnWillRender() {
    if (!isInitialized) ForceRecreate();
    if (textRenderer.IsDirty()) UpdateGeometry();
}

// The renderer's destructor only unsubscribes, so the mesh it built has to be destroyed here.
void TextMeshEx::OnDestroy() { textRenderer.ReleaseMesh(); }

REFLECT_ENUM(TextAlignmentMode, Left, Center, Right, Justify)
REFLECT_ENUM(LetterSpacingMode, Add, Replace)

REFLECT(TextMeshEx, engine::Component) {
    // `isInitialized` is left out, so a component filled from these fields still pushes them into
    // its renderer at the first render.
    FIELDS(text, characterSize, lineMaxWidth, anchor, alignment, color, font, customMaterial, letterSpacing,
           letterSpacingMode);
}

} // namespace octolane
