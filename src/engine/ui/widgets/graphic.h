#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

class Canvas;
struct GlyphAtlas;
class Material;
class Texture2D;
class RectTransform;

/// A UI element that draws into its canvas and that the pointer can hit: a colour, the switch for being hit, and the
/// geometry it makes over its rectangle. An element that draws nothing, or draws at alpha 0, is still hit.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    bool RaycastTarget() const { return raycastTarget; }

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    /// The colour it is drawn with: its own, times the tint of a button's state, with the alpha of its groups.
    Color DrawnColor() const;
    /// What it is drawn with in place of the UI's own material: a copy of it, showing the graphic's picture when it
    /// has one and the material's own texture otherwise. nullptr for the UI's own.
    Material* GetMaterial() const;
    void SetMaterial(Material* value);

    /// A multiplier that selectables set for their states.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    /// Its geometry in its own space, coloured with DrawnColor.
    virtual void PopulateMesh(UIMesh& mesh) const;
    /// Its geometry as it is drawn: made by PopulateMesh and reshaped by the mesh effects beside it, then kept until
    /// something that shapes it changes (its version, rectangle, drawn colour, or what its class notes).
    const UIMesh& Geometry() const;
    /// The glyph atlas its UVs point into; nullptr for plain colour.
    virtual const GlyphAtlas* Atlas() const { return nullptr; }
    /// The texture its UVs point into, when it shows a picture; nullptr for plain colour.
    virtual Texture2D* MainTexture() const { return nullptr; }
    /// Whether a point of the rectangle, in its own space, counts as a hit.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

    /// Counts changes of its geometry, so that its canvas rebuilds what changed.
    uint64_t Version() const { return version; }
    void SetVerticesDirty() { ++version; }

    void OnCreated() override;
    void OnWake() override;
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

protected:
    /// Notes what else its class makes its geometry from, brought up to date; true when that changed since the last
    /// note.
    virtual bool NoteShape() const { return false; }
    /// Room in its kept geometry for this many corners and indices, made as it is created, so that its first
    /// showing in play costs the heap nothing.
    void MakeRoom(size_t corners, size_t indices);

private:
    REFLECT_FRIEND(Graphic);

    /// What the kept geometry was made from.
    struct Made {
        uint64_t version = 0;
        Rect rect;
        Color color;
        bool operator==(const Made&) const = default;
    };

    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();
    Ref<Material> material;
    mutable Ref<RectTransform> rectTransform; ///< Asked for each time it is drawn.
    uint64_t version = 1;
    mutable Made made;
    mutable UIMesh geometry;
};

} // namespace engine
