#pragma once

#include <tuple>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "engine/render/resources/sprite.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// The part of a texture that an image shows, and the borders that a sliced image keeps unstretched. An image with a
/// sprite takes the UVs and size from it.
struct SpriteFrame {
    Rect uv{0, 0, 1, 1};
    Vector2 size;   ///< Pixels of that part.
    Vector4 border; ///< Left, bottom, right, top, in the sprite's pixels; drawn one unit a pixel.
    bool operator==(const SpriteFrame&) const = default;
};

/// A tinted picture over its rectangle: stretched whole, sliced into nine so that its borders keep their size, or
/// filled in part, linearly or radially. Without a sprite it is a flat shape, with rounded corners when it has a
/// corner radius: a radius of half the height makes a pill.
class Image : public Graphic {
public:
    SpriteFrame frame;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 90: the corner 0 bottom-left, 1 top-left,
    /// 2 top-right, 3 bottom-right. Radial 180 and 360: 0 bottom, 1 left, 2 top, 3 right.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float cornerRadius = 0; ///< Units; a simple image with a radius has rounded corners.

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value);
    Texture2D* MainTexture() const override;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void PopulateMesh(UIMesh& mesh) const override;
    void OnCreated() override;

protected:
    bool NoteShape() const override;

private:
    REFLECT_FRIEND(Image);

    /// Everything beside the rectangle and colour that its geometry is made from. Animations write the public
    /// fields in place, so they are compared rather than trusted to say that they changed.
    using Shape = std::tuple<SpriteFrame, ImageType, FillMethod, int, float, bool, float, const Sprite*>;
    Shape CurrentShape() const;

    /// The frame, with the sprite's UVs and size when there is one.
    SpriteFrame Frame() const;
    void AddSliced(UIMesh& mesh, const Rect& rect, Color32 color) const;
    void AddFilled(UIMesh& mesh, const Rect& rect, Color32 color) const;
    void AddRounded(UIMesh& mesh, const Rect& rect, Color32 color) const;

    Ref<Sprite> sprite; ///< Nothing for a flat shape.
    mutable Shape noted;
};

} // namespace engine
