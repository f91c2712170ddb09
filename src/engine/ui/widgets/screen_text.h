#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {

/// Text on a canvas, laid out in its rectangle and sharp at the canvas's scale. Its characters' vertices can be read
/// and written back by vertex effects; every rebuild raises TextChanged, and TextMesh::AnyTextChanged.
class ScreenText : public Graphic {
public:
    Event<> TextChanged;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextSettings& Settings() const { return settings; }
    void SetSettings(const TextSettings& value);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float value);
    /// Characters shown, tags left out.
    size_t CharacterCount() const;

    /// Lays the text out now if anything changed since the last time (always with `force`).
    void ForceMeshUpdate(bool force = false);
    /// The laid-out characters, lines and vertices, brought up to date first.
    const TextGeometry& GetTextInfo();
    /// Vertices for an effect to write into; UpdateVertexData then shows them.
    std::vector<TextVertex>& MutableVertices();
    void UpdateVertexData();

    /// Rasterises the glyphs the text shows and may change to, and lays it out, as the level loads: showing it or
    /// changing its digits in play then costs neither.
    void OnCreated() override;
    /// Rasterises, in this text's font, size and scale, the glyphs of words it will be given in play, so that
    /// showing them then rasterises nothing.
    void RequestGlyphs(std::string_view characters) const;

    void PopulateMesh(UIMesh& mesh) const override;
    const GlyphAtlas* Atlas() const override;

protected:
    /// Lays the text out again when it changed, which makes a new version: the shape is noted in the version.
    bool NoteShape() const override;

private:
    REFLECT_FRIEND(ScreenText);

    float PixelsPerUnit() const;

    std::string text;
    TextSettings settings;
    mutable TextMesh mesh;
};

} // namespace engine
