/*
 * Lays out a text, keeps its glyphs in a mesh and draws that mesh in the late frame. Layout goes
 * through ForceMeshUpdate, which GetTextInfo and MutableVertices call first so that they return
 * current vertices. The layout's version links it to the drawn mesh: OnLateFrame uploads when the
 * version differs from the one last uploaded, whether a rebuild or an effect raised it.
 */
#include "engine/text/world_text.h"

#include "engine/render/pipeline/graphics.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/text/glyph_textures.h"
#include "engine/text/text_layout.h"

namespace engine {

REFLECT(WorldText, Component) { FIELDS(text, settings, color, area, pivot, pixelsPerUnit); }

void WorldText::ForceMeshUpdate(bool force) {
    laidOut = settings;
    // Only the copy loses its wrap, so the setting applies again once the area has a width.
    if (area.x <= 0) laidOut.wrap = false;
    // An area of 4 by 2 with pivot (0.5, 0.5) puts the box at (-2, -1), so the pivot lands on the
    // object's origin.
    Rect box(-area * pivot, area);
    if (!mesh.Update(text, laidOut, color, box, pixelsPerUnit, force)) return;
    TextChanged.Raise();
    TextMesh::AnyTextChanged().Raise(*this);
}

void WorldText::OnCreated() {
    TextLayout::RequestGlyphs(text, settings, color, Font::Load(settings.font), pixelsPerUnit);
    ForceMeshUpdate();
}

void WorldText::OnLateFrame() {
    ForceMeshUpdate();
    const TextGeometry& geometry = mesh.Geometry();
    if (!glyphMesh) {
        glyphMesh = Mesh::Create("Text");
        glyphMesh->MarkDynamic();
        uploadedVersion = 0;
    }
    if (uploadedVersion != mesh.Version()) Upload(geometry);
    if (geometry.characters.empty() || color.a <= 0) return;
    Material& material = GlyphTextures::MaterialFor(Font::Load(settings.font).Atlas());
    Graphics::DrawMesh(*glyphMesh, GetTransform().LocalToWorldMatrix(), material, Object().Layer(), nullptr, 0, false);
}

void WorldText::OnDestroy() {
    if (Mesh* made = glyphMesh.Get()) Destroy(*made);
}

void WorldText::Upload(const TextGeometry& geometry) {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (const TextVertex& vertex : geometry.vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uvs.push_back(vertex.uv);
    }
    // Hidden characters keep their vertices, so that effects find every character where it is counted.
    for (const TextCharacter& character : geometry.characters) {
        if (!character.isVisible) continue;
        int v = character.vertexIndex;
        // Two triangles over four consecutive vertices: vertexIndex 8 gives 8, 9, 10 and 10, 11,
        // 8.
        indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
    }
    glyphMesh->Clear();
    glyphMesh->SetVertices(positions);
    glyphMesh->SetColors(colors);
    glyphMesh->SetUvs(uvs);
    glyphMesh->SetTriangles(indices);
    uploadedVersion = mesh.Version();
}

const TextGeometry& WorldText::GetTextInfo() {
    ForceMeshUpdate();
    return mesh.Geometry();
}

// Updating first keeps a pending rebuild from overwriting what the caller writes next. The writes
// show after UpdateVertexData has raised the version.
std::vector<TextVertex>& WorldText::MutableVertices() {
    ForceMeshUpdate();
    return mesh.Vertices();
}

} // namespace engine
