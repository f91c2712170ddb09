#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/immediate/gui_style.h"

namespace engine {
class Camera;
}

namespace octolane {

/// When a queued debug shape goes. Lifetimes count from the shape's first drawing.
enum class DebugDrawingTimeToLive {
    FixedUpdate = 0, ///< At the first physics step after it was drawn.
    Update = 1,      ///< At the first frame update after it was drawn.
    Seconds = 2,     ///< When its seconds, counted down by scaled frame time, reach 0.
    Always = 3,
};

/// What a shape needs to draw itself: the camera that projects world points onto the GUI, and the text defaults.
struct DebugDrawContext {
    const engine::Camera& camera;
    engine::GuiStyle& textStyle;
    const engine::Font* defaultFont = nullptr;

    /// The world point on the GUI: origin top left, y down.
    engine::Vector2 ToGui(engine::Vector3 world) const;
};

/// A debug shape in world coordinates, with a colour, an optional anchor object and a lifetime.
class DebugDrawPrimitive {
public:
    virtual ~DebugDrawPrimitive() = default;

    engine::Ref<engine::SceneObject> relativeTo; ///< When alive, its world position is added at each drawing.
    engine::Color color = engine::Color::White();
    DebugDrawingTimeToLive timeToLive = DebugDrawingTimeToLive::FixedUpdate;
    float secondsToLive = 0; ///< Seconds left, for the Seconds lifetime.
    bool drawn = false;

    /// Draws the shape, moved by the offset. A shape of no known kind draws nothing.
    virtual void Draw(const DebugDrawContext& context, engine::Vector3 offset) const;
    /// The anchor's world position, or zero.
    engine::Vector3 Offset() const;
};

/// The fluent setters of every shape, returning the shape itself so that calls chain.
template <class Self>
class DebugDrawShape : public DebugDrawPrimitive {
public:
    Self& RelativeTo(engine::SceneObject* object) {
        relativeTo = object;
        return Itself();
    }
    Self& Color(engine::Color value) {
        color = value;
        return Itself();
    }
    Self& KeepForFixedUpdate() { return Keep(DebugDrawingTimeToLive::FixedUpdate); }
    Self& KeepForUpdate() { return Keep(DebugDrawingTimeToLive::Update); }
    Self& KeepFor(float duration) {
        secondsToLive = duration;
        return Keep(DebugDrawingTimeToLive::Seconds);
    }
    Self& KeepAlways() { return Keep(DebugDrawingTimeToLive::Always); }

private:
    friend Self;
    DebugDrawShape() = default;

    Self& Keep(DebugDrawingTimeToLive value) {
        timeToLive = value;
        return Itself();
    }
    Self& Itself() { return static_cast<Self&>(*this); }
};

/// The outline between the world points (x, y, 0) and (x + width, y + height, 0).
class DebugDrawRectangle : public DebugDrawShape<DebugDrawRectangle> {
public:
    engine::Rect rect;

    void Draw(const DebugDrawContext& context, engine::Vector3 offset) const override;
};

/// A straight segment between two world points.
class DebugDrawLine : public DebugDrawShape<DebugDrawLine> {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    void Draw(const DebugDrawContext& context, engine::Vector3 offset) const override;
};

/// A filled square of screen units centred on the point.
class DebugDrawPoint : public DebugDrawShape<DebugDrawPoint> {
public:
    engine::Vector3 position;
    float size = 1; ///< Screen units.

    DebugDrawPoint& Size(float value) {
        size = value;
        return *this;
    }
    void Draw(const DebugDrawContext& context, engine::Vector3 offset) const override;
};

/// A closed polygon through points of a world circle in the XY plane, starting at 45 degrees.
class DebugDrawCircle : public DebugDrawShape<DebugDrawCircle> {
public:
    engine::Vector2 center;
    float radius = 0;
    int segmentCount = 16;

    DebugDrawCircle& Segments(int value) {
        segmentCount = value;
        return *this;
    }
    void Draw(const DebugDrawContext& context, engine::Vector3 offset) const override;
};

/// A label centred on the projected point for the middle-centre anchor.
class DebugDrawText : public DebugDrawShape<DebugDrawText> {
public:
    /// The anchor of new texts; middle-centre until changed.
    static engine::TextAnchor& DefaultAlignement();

    std::string text;
    engine::Vector3 position;
    engine::Ref<engine::Font> font; ///< The drawing's default font when unset.
    int fontSize = 0;               ///< Pixels; below 1 takes the font's own size.
    float shadowAlpha = 0;          ///< Of a shadow one unit down and right; 0 draws none.
    engine::TextAnchor alignement = DefaultAlignement();

    DebugDrawText& Size(int value) {
        fontSize = value;
        return *this;
    }
    DebugDrawText& Font(engine::Font* value) {
        font = value;
        return *this;
    }
    DebugDrawText& Shadow(float value) {
        shadowAlpha = value;
        return *this;
    }
    DebugDrawText& Align(engine::TextAnchor value) {
        alignement = value;
        return *this;
    }
    void Draw(const DebugDrawContext& context, engine::Vector3 offset) const override;
};

} // namespace octolane
