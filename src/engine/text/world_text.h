#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/text/text_mesh.h"

namespace engine {

class Mesh;

/// Text that stands in the level, laid out in the object's xy plane around its position. Its characters' vertices
/// can be read and written back by vertex effects; every rebuild raises TextChanged, and TextMesh::AnyTextChanged.
class WorldText : public Component {
public:
    Event<> TextChanged;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    TextSettings& Settings() { return settings; }

    /// Lays the text out now if anything changed since the last time (always with `force`).
    void ForceMeshUpdate(bool force = false);
    const TextGeometry& GetTextInfo();
    std::vector<TextVertex>& MutableVertices();
    /// Shows what an effect wrote into the vertices.
    void UpdateVertexData() { mesh.VerticesChanged(); }
    uint64_t Version() const { return mesh.Version(); }

    /// Rasterises the glyphs the text shows and may change to, and lays it out, as the level loads.
    void OnCreated() override;
    /// Lays out what changed and hands the glyphs to the renderer for this frame.
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(WorldText);

    /// Hands the laid-out glyphs to the mesh that draws them.
    void Upload(const TextGeometry& geometry);

    std::string text;
    TextSettings settings;
    Color color = Color::White();
    Vector2 area{0, 0};        ///< Units of the box the text wraps in, centred on the pivot; 0 wide means no wrap.
    Vector2 pivot{0.5f, 0.5f}; ///< The point of the box at the object's position.
    float pixelsPerUnit = 64;  ///< Glyph pixels a unit, so that the text stays sharp near the camera.
    TextMesh mesh;
    TextSettings laidOut; ///< The settings as laid out, kept so that copying them each frame reuses their room.
    Ref<Mesh> glyphMesh;
    uint64_t uploadedVersion = 0;
};

} // namespace engine
