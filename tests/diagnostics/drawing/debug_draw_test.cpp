/*
 * Checks the debug shapes from the call that queues them to their removal, and the GUI line
 * routines that put strokes on the screen. Shape tests queue through DebugDraw, step, and then
 * look at the picture or the queue. The line routines have to run inside a repaint, so small
 * behaviours call them from OnGui, and the tests change their fields between steps and read the
 * resulting draw list. The Bézier formula is plain arithmetic and is tested without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "diagnostics/drawing/debug_draw.h"
#include "diagnostics/drawing/drawing_on_gui.h"
#include "diagnostics/offscreen_screen.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {
namespace {

/// A screen of 540 × 960 under an orthographic main camera of size 5 looking along +z at the origin: world units of
/// 96 pixels, with the origin at the screen's centre.
class DebugDrawing : public testing::OffscreenScreenTest<540, 960> {
protected:
    static constexpr float PixelsPerUnit = ScreenHeight / 10.0f;

    void SetUp() override {
        OffscreenScreenTest::SetUp();
        camera->Object().SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetOrthographic(true);
    }

    static engine::Color32 PixelAtWorld(float x, float y) {
        // The origin falls on pixel (270, 480), and the cast drops fractions: world (0, 1) is read
        // at (270, 576).
        int px = static_cast<int>(ScreenWidth / 2 + x * PixelsPerUnit);
        int py = static_cast<int>(ScreenHeight / 2 + y * PixelsPerUnit);
        return engine::Screenshot::LastFrame().At(px, py);
    }
    /// Whether a pixel within one of the world point has the colour: a one-pixel outline falls between rows.
    static bool ColouredNear(float x, float y, engine::Color32 colour) {
        int px = static_cast<int>(ScreenWidth / 2 + x * PixelsPerUnit);
        int py = static_cast<int>(ScreenHeight / 2 + y * PixelsPerUnit);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (engine::Screenshot::LastFrame().At(px + dx, py + dy) == colour) return true;
        return false;
    }
    // Compares addresses and reads nothing from the shape, so a test can still ask about a shape
    // that has already left the queue and been destroyed.
    static bool Queued(const DebugDrawPrimitive& shape) {
        for (const auto& queued : DebugDraw::primitives())
            if (queued.get() == &shape) return true;
        return false;
    }
};

TEST_F(DebugDrawing, ShapesWaitUndrawnUntilADrawerExistsAndThenShowThroughTheMainCamera) {
    // The queue owns the shape. The reference stays usable across the steps below because
    // KeepAlways prevents its removal.
    DebugDrawLine& line = DebugDraw::DrawLine({-2, 1, 0}, {2, 1, 0}).Color(engine::Color::Red()).KeepAlways();
    DebugDraw::DrawBox({0, -1}, {1, 0.5f}).Color(engine::Color::Green()).KeepAlways();
    DebugDraw::DrawPoint({2, -2, 0}).Size(12).Color(engine::Color::Yellow()).KeepAlways();
    DebugDraw::DrawCircle({-1.5f, -2.5f}, 1).Color(engine::Color::Cyan()).KeepAlways();
    DebugDraw::DrawText(0, 2, "debug text").KeepAlways();
    Step(3);
    // Three frames have passed without a drawer: the shape is still waiting, and its place on the
    // screen is black.
    EXPECT_FALSE(line.drawn);
    EXPECT_EQ(PixelAtWorld(0, 1), engine::Color32(0, 0, 0, 255));

    DebugDraw::Instance();
    Step();
    engine::Screenshot::LastFrame().SavePng("/tmp/diagnostics_debug_draw.png");
    EXPECT_TRUE(line.drawn);
    EXPECT_TRUE(ColouredNear(0, 1, engine::Color32(255, 0, 0, 255))) << "the line";
    // The second argument of DrawBox is half the size: the box reaches from x -1 to 1 and from y
    // -1.5 to -0.5, which puts (-1, -1) on its left edge and (0, -1) in its empty middle.
    EXPECT_TRUE(ColouredNear(-1, -1, engine::Color32(0, 255, 0, 255))) << "the box's left edge";
    EXPECT_EQ(PixelAtWorld(0, -1), engine::Color32(0, 0, 0, 255)) << "inside the outline";
    EXPECT_EQ(PixelAtWorld(2, -2), engine::Color32(255, 235, 4, 255)) << "the dot";
    // The circle is a polygon, and only its corners lie at the full radius; a point between two
    // corners would miss the outline. With radius 1 this corner is near (-0.79, -1.79).
    EXPECT_TRUE(ColouredNear(-1.5f + std::sin(engine::Mathf::Deg2Rad * 45),
                             -2.5f + std::cos(engine::Mathf::Deg2Rad * 45), engine::Color32(0, 255, 255, 255)))
        << "the circle's first corner, at 45 degrees";
}

TEST_F(DebugDrawing, EachLifetimeEndsAtItsOwnPointAfterTheFirstDrawing) {
    DebugDraw::Instance();
    Step();
    DebugDrawPoint& update = DebugDraw::DrawPoint({}).KeepForUpdate();
    DebugDrawPoint& zeroSeconds = DebugDraw::DrawPoint({}).KeepFor(0);
    DebugDrawPoint& tenthOfASecond = DebugDraw::DrawPoint({}).KeepFor(0.1f);
    DebugDrawPoint& step = DebugDraw::DrawPoint({}).KeepForFixedUpdate();
    DebugDrawPoint& always = DebugDraw::DrawPoint({}).KeepAlways();

    Step(); // drawn in this frame's repaint, and the frame-update lifetimes end with its update
    EXPECT_FALSE(Queued(update));
    EXPECT_FALSE(Queued(zeroSeconds));
    // Stops the test here if the point is gone, because the next line reads a field of it.
    ASSERT_TRUE(Queued(tenthOfASecond));
    EXPECT_NEAR(tenthOfASecond.secondsToLive, 0.1f - 1 / 60.0f, 1e-5f);
    EXPECT_TRUE(Queued(step)) << "no physics step yet after its drawing";
    // Two more frames add about 0.033 s, longer than one physics interval, so at least one step
    // falls after the drawing.
    Step(2); // a step is due every 0.02 s
    EXPECT_FALSE(Queued(step));
    // That makes eight frames since the shapes were queued, about 0.133 s, which is past the tenth
    // of a second.
    Step(5);
    EXPECT_FALSE(Queued(tenthOfASecond));
    EXPECT_TRUE(Queued(always));
}

TEST_F(DebugDrawing, QueuingCallsShapeTheirFigures) {
    // Without a given count the radius decides: 40 gets half its value, 20 segments, while 5 gets
    // 6, since half of it would be too few for a round figure.
    EXPECT_EQ(DebugDraw::DrawCircle({}, 40).segmentCount, 20);
    EXPECT_EQ(DebugDraw::DrawCircle({}, 5).segmentCount, 6);
    // Opposite corners may come in either order. Both calls give the lower corner (1, -2) with
    // width 3 - 1 = 2 and height 4 - (-2) = 6.
    engine::Rect swapped = DebugDraw::DrawArea({3, 4}, {1, -2}).rect;
    engine::Rect ordered = DebugDraw::DrawArea({1, -2}, {3, 4}).rect;
    EXPECT_EQ(swapped, ordered);
    EXPECT_EQ(ordered, (engine::Rect{1, -2, 2, 6}));
    engine::Bounds bounds{{1, 2, 3}, {0.5f, 1, 7}};
    // The bounds hold a centre and half sizes, and z is dropped: x starts at 1 - 0.5 = 0.5 with
    // width 1, y at 2 - 1 = 1 with height 2.
    EXPECT_EQ(DebugDraw::DrawBounds(bounds).rect, (engine::Rect{0.5f, 1, 1, 2}));
    EXPECT_EQ(DebugDraw::DrawText(1, 2, "t").alignement, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(DebugDraw::DrawCircle({}, 40).Segments(7).segmentCount, 7) << "a count given wins over the radius's";
    EXPECT_EQ(DebugDraw::DrawText(1, 2, "t").Shadow(0.5f).shadowAlpha, 0.5f);
}

TEST_F(DebugDrawing, ADestroyedAnchorCountsAsNone) {
    engine::SceneObject& anchor = engine::SceneObject::Create("Anchor");
    anchor.GetTransform().SetPosition({1, 2, 3});
    DebugDrawLine& line = DebugDraw::DrawLine({}, {1, 0, 0}).RelativeTo(&anchor);
    EXPECT_EQ(line.Offset(), (engine::Vector3{1, 2, 3}));
    // The line is still queued and still refers to the anchor; its offset must fall back to zero
    // instead of keeping the last position.
    engine::DestroyImmediate(anchor);
    EXPECT_EQ(line.Offset(), engine::Vector3{});
}

/// Draws one segment of the given length each repaint.
class SegmentDrawer : public engine::GuiBehaviour {
public:
    float length = 0;
    void OnGui() override { DrawingOnGUI::DrawLine({100, 100}, {100 + length, 100}, engine::Color::White(), 1, false); }
};
REFLECT(SegmentDrawer, engine::GuiBehaviour) {}

TEST_F(DebugDrawing, ALineShorterThanAThousandthDrawsNothing) {
    auto& drawer = engine::SceneObject::Create("Drawer").AddComponent<SegmentDrawer>();
    // Half a thousandth lies below the limit and the 0.002 used next above it, so the same drawer
    // shows both sides.
    drawer.length = 0.0005f;
    Step();
    EXPECT_TRUE(engine::Gui::DrawList().empty());
    drawer.length = 0.002f;
    Step();
    EXPECT_FALSE(engine::Gui::DrawList().empty());
}

/// Draws one horizontal line across the screen, sharp or soft.
class ThickLineDrawer : public engine::GuiBehaviour {
public:
    bool antiAlias = false;
    void OnGui() override { DrawingOnGUI::DrawLine({40, 300}, {500, 300}, engine::Color::White(), 4, antiAlias); }
};
REFLECT(ThickLineDrawer, engine::GuiBehaviour) {}

TEST_F(DebugDrawing, ASoftLineIsThreeTimesAsThickWithEdgesThatFade) {
    auto& drawer = engine::SceneObject::Create("Drawer").AddComponent<ThickLineDrawer>();
    constexpr int Row = ScreenHeight - 300; // GUI rows run down from the top
    struct Case {
        bool antiAlias;
        float thickness;
        engine::Texture2D* texture;
        int middle; ///< The least red at the line's middle row: the soft one peaks on its centre line.
    };
    // Both cases ask for a thickness of 4, and the soft line covers 3 × 4 = 12 pixels to make room
    // for its fade. The soft case has to come last, because the check after the loop reads the
    // frame it leaves behind.
    for (const Case& c : {Case{false, 4, DrawingOnGUI::Shared().lineTex.Get(), 255},
                          Case{true, 12, DrawingOnGUI::Shared().aaLineTex.Get(), 200}}) {
        SCOPED_TRACE(c.antiAlias ? "soft" : "sharp");
        drawer.antiAlias = c.antiAlias;
        Step();
        const auto& batches = engine::Gui::DrawList();
        // The lines below index the first batch, so any other count must end the test here.
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].texture, c.texture);
        float low = 1e9f, high = -1e9f;
        for (const engine::UIVertex& vertex : batches[0].mesh.vertices) {
            low = std::min(low, vertex.position.y);
            high = std::max(high, vertex.position.y);
        }
        // The segment is horizontal, so the vertical spread of its vertices is its thickness.
        EXPECT_FLOAT_EQ(high - low, c.thickness);
        EXPECT_FLOAT_EQ((high + low) / 2, static_cast<float>(Row)) << "centred on the segment";
        EXPECT_GE(engine::Screenshot::LastFrame().At(270, Row).r, c.middle);
    }
    // Three rows from the centre is beyond the sharp line's half thickness of 2 but within the
    // soft line's 6, so some red here can only come from the fade.
    engine::Color32 edge = engine::Screenshot::LastFrame().At(270, Row + 3);
    EXPECT_GT(edge.r, 10);
    EXPECT_LT(edge.r, 200) << "the soft edge fades out";
}

/// Draws one straight line, or a curve of that many pieces.
class CurveDrawer : public engine::GuiBehaviour {
public:
    int segments = 0;
    void OnGui() override {
        // Zero selects the straight line used as a measure, which is why the test passes -1 to
        // reach the curve with a count below one.
        if (segments == 0)
            DrawingOnGUI::DrawLine({100, 100}, {200, 100}, engine::Color::White(), 1, false);
        else
            DrawingOnGUI::DrawBezierLine({100, 100}, {100, 200}, {200, 100}, {200, 200}, engine::Color::White(), 1,
                                         false, segments);
    }
};
REFLECT(CurveDrawer, engine::GuiBehaviour) {}

TEST_F(DebugDrawing, ACurveIsDrawnAsItsNumberOfStraightPieces) {
    auto& drawer = engine::SceneObject::Create("Drawer").AddComponent<CurveDrawer>();
    Step();
    ASSERT_EQ(engine::Gui::DrawList().size(), 1u);
    // One straight line serves as the unit, so the test need not know how many vertices a piece
    // takes: five pieces must have five times as many.
    const size_t oneLine = engine::Gui::DrawList()[0].mesh.vertices.size();
    drawer.segments = 5;
    Step();
    ASSERT_EQ(engine::Gui::DrawList().size(), 1u);
    EXPECT_EQ(engine::Gui::DrawList()[0].mesh.vertices.size(), 5 * oneLine);
    drawer.segments = -1;
    Step();
    EXPECT_TRUE(engine::Gui::DrawList().empty()) << "nothing below one piece";
}

TEST(DrawingOnGui, BezierPointsRunFromStartToEndThroughTheInnerControlPoints) {
    engine::Vector2 s{0, 0}, st{0, 10}, et{10, 10}, e{10, 0};
    // The end point is passed before its control point, in the order start, start control, end,
    // end control.
    EXPECT_EQ(DrawingOnGUI::CubeBezier(s, st, e, et, 0), s);
    EXPECT_EQ(DrawingOnGUI::CubeBezier(s, st, e, et, 1), e);
    // Halfway the weights are 1/8, 3/8, 3/8 and 1/8: x is 3.75 + 1.25 = 5 and y is 3.75 + 3.75 =
    // 7.5, so the curve is pulled towards the height of 10 without reaching it.
    EXPECT_EQ(DrawingOnGUI::CubeBezier(s, st, e, et, 0.5f), (engine::Vector2{5, 7.5f}));
}

} // namespace
} // namespace octolane
