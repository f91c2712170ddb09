#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/singletons/singleton.h"
#include "diagnostics/drawing/debug_draw_primitives.h"
#include "engine/math/bounds.h"
#include "engine/ui/immediate/gui.h"

namespace octolane {

/// Draws the queued debug shapes over the game at every repaint and lets them expire. The queue is static: shapes
/// may be queued from anywhere at any time, and wait, undrawn, until a DebugDraw exists.
class DebugDraw : public Singleton<DebugDraw> {
public:
    using Queue = std::vector<std::shared_ptr<DebugDrawPrimitive>>;

    engine::Ref<engine::Font> DefaultFont; ///< Of texts that name none.
    engine::Ref<engine::Font> FontSmall;
    engine::Ref<engine::Font> FontNormal;
    engine::Ref<engine::Font> FontBold;
    engine::Ref<engine::Font> FontCondensed;
    engine::Ref<engine::Font> FontCondensedBold;
    std::optional<engine::GuiStyle> style; ///< Of texts, built on the first one drawn.

    static DebugDrawRectangle& DrawRectangle(float x, float y, float width, float height);
    /// The rectangle between the two corners, in either order.
    static DebugDrawRectangle& DrawArea(engine::Vector2 from, engine::Vector2 to);
    static DebugDrawRectangle& DrawBox(engine::Vector2 center, engine::Vector2 halfSize);
    /// The box's outline in the XY plane; z is dropped.
    static DebugDrawRectangle& DrawBounds(const engine::Bounds& bounds);
    static DebugDrawLine& DrawLine(engine::Vector3 from, engine::Vector3 to);
    static DebugDrawPoint& DrawPoint(engine::Vector3 position);
    /// With half the radius's whole units as segments, and at least 6.
    static DebugDrawCircle& DrawCircle(engine::Vector2 center, float radius);
    static DebugDrawText& DrawText(engine::Vector3 position, std::string_view text);
    static DebugDrawText& DrawText(float x, float y, std::string_view text);

    /// The shapes waiting, in queuing order.
    static const Queue& primitives();

    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Draws every queued shape through the main camera; nothing without one.
    void Paint();

private:
    REFLECT_FRIEND(DebugDraw);

    /// Counts down the lifetimes that end with a frame update (the frame's scaled time for Seconds).
    static void ExpireAfterUpdate();
    static void ExpireAfterPhysicsStep();
    static void DeleteMarked();
};

/// Hands the GUI's repaint to the DebugDraw on its object.
class DebugDrawPainter : public engine::GuiBehaviour {
public:
    void OnGui() override;
};

} // namespace octolane
