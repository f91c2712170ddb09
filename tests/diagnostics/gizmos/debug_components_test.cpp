/*
 * Covers the small debugging components one by one, from plain value checks to full frames on a
 * screen. Tests of pure logic build the object directly; those that depend on waking add
 * components to scene objects, some kept inactive until their children and fields are ready. Input
 * is fed in before a step, and results are read after it from transforms, the log, the shape queue
 * or the console's values.
 */
#include <gtest/gtest.h>

#include "diagnostics/console/debug_console.h"
#include "diagnostics/drawing/debug_draw.h"
#include "diagnostics/gizmos/debug_components.h"
#include "diagnostics/gizmos/debug_spawn_on_key.h"
#include "diagnostics/gizmos/fps_counter.h"
#include "diagnostics/gizmos/gizmo_camera.h"
#include "diagnostics/gizmos/gizmo_transform.h"
#include "diagnostics/gizmos/input_position_debugger.h"
#include "diagnostics/gizmos/vector2_debug.h"
#include "diagnostics/offscreen_screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class DebugComponents : public engine::testing::EngineTest {};

TEST(GizmoTransformAxes, EachAxisShowsWhenEitherOfItsDirectionsIsSet) {
    struct Case {
        TransformAxis axis;
        bool x, y, z;
    };
    const Case cases[] = {
        {TransformAxis::UpRight, false, true, true}, // UpRight is ForwardUp's number, 17
        {TransformAxis::Positives, true, true, true}, {TransformAxis::Backward, false, false, true},
        {TransformAxis::Left, true, false, false},    {TransformAxis::None, false, false, false},
    };
    // The three questions are answered from the axis field alone, so the gizmo needs no scene
    // object.
    GizmoTransform gizmo;
    for (const Case& c : cases) {
        gizmo.axis = c.axis;
        EXPECT_EQ(gizmo.isXAxisDisplayed(), c.x) << static_cast<int>(c.axis);
        EXPECT_EQ(gizmo.isYAxisDisplayed(), c.y) << static_cast<int>(c.axis);
        EXPECT_EQ(gizmo.isZAxisDisplayed(), c.z) << static_cast<int>(c.axis);
    }
}

TEST(Vector2Debugging, BreaksWhenYFallsBelowMinusFortyExceptThroughX) {
    Vector2Debug low(engine::Vector2{0, -41});
    // Construction already counts as setting y, and -41 is below the limit.
    EXPECT_EQ(low.BreakRequests(), 1);
    low.SetX(3);
    // Setting x makes no new request although y is still -41.
    EXPECT_EQ(low.BreakRequests(), 1);
    low.SetY(-40);
    EXPECT_EQ(low.BreakRequests(), 1) << "-40 itself is not below";
    // Results of operators are checked like any new vector: -20 × 3 = -60 makes a request, while
    // -20 + 1 = -19 in the next line makes none.
    EXPECT_EQ((Vector2Debug(engine::Vector2{0, -20}) * 3).BreakRequests(), 1);
    EXPECT_EQ((Vector2Debug(engine::Vector2{0, -20}) + engine::Vector2{0, 1}).BreakRequests(), 0);
    EXPECT_EQ(Vector2Debug().BreakRequests(), 0);
    EXPECT_EQ(Vector2Debug(engine::Vector2{3, 4}).magnitude(), 5);
    engine::Vector3 flat = Vector2Debug(engine::Vector2{1, 2});
    EXPECT_EQ(flat, (engine::Vector3{1, 2, 0}));
}

TEST_F(DebugComponents, TheOldCameraGizmoReportsAMissingCameraOnceAtWake) {
    // Announced first, because the object is active and the component wakes, and reports, while it
    // is being added.
    ExpectError("Unable to find component Camera on Lens");
    engine::SceneObject& lens = engine::SceneObject::Create("Lens");
    auto& gizmo = lens.AddComponent<deprecated_GizmoCamera>();
    // The extra frames would bring out a report repeated on update; the count below must stay at
    // one.
    Step(2);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    gizmo.OnValidate();
    EXPECT_TRUE(log.Contains("This component is deprecated"));

    engine::SceneObject& withCamera = engine::SceneObject::Create("Camera");
    // The camera has to be on the object before the gizmo, which looks for it when it wakes.
    auto& camera = withCamera.AddComponent<engine::Camera>();
    EXPECT_EQ(withCamera.AddComponent<deprecated_GizmoCamera>().camera.Get(), &camera);
}

TEST_F(DebugComponents, TheCameraGizmoOutlinesTheViewVolume) {
    engine::SceneObject& object = engine::SceneObject::Create("Camera");
    object.AddComponent<engine::Camera>();
    auto& gizmo = object.AddComponent<GizmoCamera>();
    gizmo.OnDrawGizmos();
    EXPECT_EQ(DebugDraw::primitives().size(), 12u) << "four edges at each plane and four between them";
    gizmo.drawSightLine = true;
    gizmo.OnDrawGizmos();
    // No step runs between the calls, so the first 12 edges are still queued; the second call adds
    // the same 12 and the sight line, 25 in all.
    EXPECT_EQ(DebugDraw::primitives().size(), 12u + 13u);
    EXPECT_EQ(DebugDraw::primitives().back()->color.a, 0.5f);
}

TEST_F(DebugComponents, SettingsComponentsStayInertAndTheRecorderLeavesAtWake) {
    engine::SceneObject& object = engine::SceneObject::Create("Debug");
    auto& look = object.AddComponent<DebugLookAt>();
    auto& point = object.AddComponent<DebugPoint>();
    EXPECT_EQ(look.GetUpdateMode(), UpdateMode::Manual);
    EXPECT_EQ(point.GetUpdateMode(), UpdateMode::Manual);
    object.AddComponent<HierarchyRecorder>();
    Step();
    // Looked up anew through the object, since a reference kept from AddComponent would point to a
    // component that is gone.
    EXPECT_EQ(object.GetComponent<HierarchyRecorder>(), nullptr);
    EXPECT_TRUE(object.ActiveSelf());
}

/// A spawner whose children are its sources unless the test names one.
class SpawnOnKey : public engine::testing::EngineTest {
protected:
    DebugSpawnOnKey& MakeSpawner(bool explicitSource) {
        engine::SceneObject& spawner = engine::SceneObject::Create("Spawner");
        // Inactive while it is put together: the spawner settles its sources on waking, so the
        // child and any explicit source must be in place by then.
        spawner.SetActive(false);
        child = &engine::SceneObject::Create("Crate", &spawner.GetTransform());
        child->GetTransform().SetLocalPosition({1, 0, 0});
        auto& component = spawner.AddComponent<DebugSpawnOnKey>();
        if (explicitSource) component.source.emplace_back(engine::SceneObject::Create("Elsewhere"));
        spawner.SetActive(true);
        return component;
    }
    void Press() {
        // The key stays down until Release, so steps taken after this call see it held.
        engine::InputFeed::KeyDown(engine::KeyCode::F1);
        Step();
    }
    void Release() {
        engine::InputFeed::KeyUp(engine::KeyCode::F1);
        Step();
    }
    engine::SceneObject* child = nullptr;
};

TEST_F(SpawnOnKey, EachPressCopiesEverySourceUnderTheSpawnerOnce) {
    DebugSpawnOnKey& spawner = MakeSpawner(false);
    // The empty source list was filled with the child on waking, and the child was switched off to
    // serve as a pattern.
    ASSERT_EQ(spawner.source.size(), 1u);
    EXPECT_FALSE(child->ActiveSelf());
    Press();
    // Holding the key for more frames must add no copies; only a new press does.
    Step(3); // held
    Release();
    Press();
    Release();
    engine::Transform& under = spawner.GetTransform();
    // The pattern itself and one copy for each of the two presses.
    ASSERT_EQ(under.ChildCount(), 3);
    // Child 0 is the inactive pattern, so the copies start at 1. They must be active and keep the
    // pattern's local position.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(under.GetChild(i).Object().ActiveSelf());
        EXPECT_EQ(under.GetChild(i).LocalPosition(), (engine::Vector3{1, 0, 0}));
    }
}

TEST_F(SpawnOnKey, AnExplicitSourceLeavesTheChildrenAlone) {
    DebugSpawnOnKey& spawner = MakeSpawner(true);
    EXPECT_TRUE(child->ActiveSelf());
    Press();
    // The untouched crate and one copy of the outside object, which is placed under the spawner
    // too.
    EXPECT_EQ(spawner.GetTransform().ChildCount(), 2);
}

class OnScreenDebuggers : public testing::OffscreenScreenTest<540, 960> {};

TEST_F(OnScreenDebuggers, TheCrossHairSitsAtZeroWithThePointerAtTheCentre) {
    camera->Object().SetTag("MainCamera");
    engine::SceneObject& console = engine::SceneObject::Create("Console");
    console.SetActive(false);
    console.AddComponent<DebugConsole>().isEditorOnly = false;
    console.SetActive(true);

    engine::SceneObject& root = engine::SceneObject::Create("Pointer");
    // The two lines are created before the root is activated, so the debugger finds its children
    // when it wakes.
    root.SetActive(false);
    auto& vLine = engine::SceneObject::Create("VLine", &root.GetTransform()).AddComponent<engine::RectTransform>();
    auto& hLine = engine::SceneObject::Create("HLine", &root.GetTransform()).AddComponent<engine::RectTransform>();
    // Each line starts at 100 on the axis it should follow and at 7 on the other, so the test sees
    // both that the first is overwritten and that the second is left alone.
    vLine.SetAnchoredPosition({100, 7});
    hLine.SetAnchoredPosition({7, 100});
    root.AddComponent<InputPositionDebugger>();
    root.SetActive(true);

    engine::InputFeed::PointerMoved({270, 480});
    Step();
    EXPECT_EQ(vLine.AnchoredPosition(), (engine::Vector2{0, 7}));
    EXPECT_EQ(hLine.AnchoredPosition(), (engine::Vector2{7, 0}));
    // The console groups the value under the name of the debugger's object; only the start of the
    // text is compared.
    const DebugWindow::LogEntry& mp = DebugConsole::Instance()->main()->values.At("Pointer").At("mp");
    EXPECT_EQ(mp.text.substr(0, 6), "0 , 0 ");

    // The move from the centre to the upper right corner is (270, 480) in pointer pixels and
    // shifts the lines by 540 and 960.
    engine::InputFeed::PointerMoved({540, 960});
    Step();
    EXPECT_EQ(vLine.AnchoredPosition(), (engine::Vector2{540, 7}));
    EXPECT_EQ(hLine.AnchoredPosition(), (engine::Vector2{7, 960}));
}

TEST_F(OnScreenDebuggers, TheFrameCounterSkipsAPassWithNoFramesAndThenShowsTheMeans) {
    auto& counter = engine::SceneObject::Create("FPS").AddComponent<FPSCounter>();
    // The rectangle depends on the screen's height: 960 - 27 puts its top at row 933, near the
    // lower edge.
    EXPECT_EQ(counter.fpsRect, (engine::Rect{10, 960 - 27, 300, 20}));
    constexpr double FramesPerSecond = 32; // a frame time that float sums hold exactly
    Step(1, FramesPerSecond);
    EXPECT_EQ(counter.fpsText, "") << "the first pass had no frame to measure";
    // The later frames all last 1/32 s, so their mean is exactly 31.25 ms and the rate a whole 32.
    Step(9, FramesPerSecond);
    EXPECT_EQ(counter.fpsText, "FPS 32");
    EXPECT_EQ(counter.avgFrameTime, "Frametime 31.25 ms");
    engine::Screenshot::LastFrame().SavePng("/tmp/diagnostics_fps.png");
}

} // namespace
} // namespace octolane
