#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_settings.h"

namespace engine {

class Component;

/// The laid-out form of a text component: rebuilt when its text, settings, colour, rectangle or pixel density have
/// changed since the last build, or when its font's atlas was rebuilt. Vertex effects write into the vertices between
/// builds; a rebuild starts them from the layout again.
class TextMesh {
public:
    /// Raised with the text component after any text has rebuilt.
    static Event<Component&>& AnyTextChanged();

    /// Lays the text out again when something it depends on has changed, or always with `force`; true when it did.
    bool Update(std::string_view text, const TextSettings& settings, Color color, const Rect& rect, float pixelsPerUnit,
                bool force = false);

    const TextGeometry& Geometry() const { return geometry; }
    /// The vertices to write displaced positions or colours into.
    std::vector<TextVertex>& Vertices() { return geometry.vertices; }
    /// Counts every change of the vertices: rebuilds and written-back effects.
    uint64_t Version() const { return version; }
    void VerticesChanged() { ++version; }

private:
    TextGeometry geometry;
    std::string builtText;
    TextSettings builtSettings;
    Color builtColor = Color::Clear();
    Rect builtRect;
    float builtPixelsPerUnit = 0;
    uint64_t builtAtlas = 0;
    const void* builtFont = nullptr; ///< Null until the first build.
    uint64_t version = 0;
};

} // namespace engine
