/*
 * Checks how pointer input reaches UI elements: which element a ray hits, how an event climbs to a
 * parent that handles it, when a release counts as a click and when a press turns into a drag.
 * Recorder components append what they hear to one shared list, which a test empties with Heard()
 * and compares with the expected order. A test calls MakeEventCanvas first, then adds elements,
 * feeds pointer input in screen pixels and steps frames before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/scene/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {
namespace {

// Shared by the recorders, so its order is the order of delivery across objects. That lets a test
// check that one element's exit comes before another's enter.
std::vector<std::string> heard;

/// Notes every pointer event it handles, with its object's name.
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler {
public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    // The name is that of the object carrying the recorder, not of the one that was hit: a press
    // on a child without a handler is noted under its parent's name.
    void Note(const char* what) { heard.push_back(Object().Name() + " " + what); }
};
REFLECT(PointerRecorder, Component) {}

/// Notes drags and clicks, with the distance dragged.
class DragRecorder : public Component,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public PointerClickHandler {
public:
    void OnBeginDrag(PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(PointerEvent& event) override {
        heard.push_back("drag");
        // Measured from the press, not from the last move, so a later drag replaces the value
        // rather than adding to it.
        dragged = event.position - event.pressPosition;
    }
    void OnEndDrag(PointerEvent&) override { heard.push_back("end"); }
    void OnPointerClick(PointerEvent&) override { heard.push_back("click"); }
    Vector2 dragged;
};
REFLECT(DragRecorder, Component) {}

class UIEvents : public testing::UITest, public ::testing::WithParamInterface<Vector2Int> {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The list outlives a single test. Events left unread, such as the last release of the
        // first test below, would otherwise open the next test's list.
        heard.clear();
    }

    /// A canvas with a raycaster and an event system, as a scene has them.
    void MakeEventCanvas(Vector2Int screen) {
        MakeCanvas(screen);
        // Needs the canvas object that MakeCanvas has just made, so the order of these lines
        // matters.
        canvasObject->AddComponent<GraphicRaycaster>();
        SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // Position is that of the element's centre as long as its pivot is left alone, in canvas units
    // from the anchor. With anchor {0, 0}, position {150, 150} and size {200, 200} the image
    // covers 50 to 250 on both axes.
    Image& ImageElement(std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
                        RectTransform* parent = nullptr) {
        RectTransform& rect = Element(name, anchor, position, size, parent);
        return rect.Object().AddComponent<Image>();
    }

    /// The pixel of a point given in canvas units from the canvas's lower-left corner.
    Vector2 Pixel(Vector2 units) const { return units * canvas->ScaleFactor(); }

    // Reading empties the list, so an expectation covers just the events since the previous call.
    std::vector<std::string> Heard() {
        std::vector<std::string> copy = heard;
        heard.clear();
        return copy;
    }
};

TEST_P(UIEvents, APressReachesTheTopmostElementEvenAnInvisibleOneAndBubblesToItsHandler) {
    MakeEventCanvas(GetParam());
    // A panel with a recorder, a button-shaped child without one drawn over it, and an invisible cover over the right
    // half of the child.
    Image& panel = ImageElement("Panel", {0, 0}, {150, 150}, {200, 200});
    panel.Object().AddComponent<PointerRecorder>();
    // The child spans 100 to 200 across and the cover 150 to 200, so x = 130 meets the child
    // beside the cover and x = 190 falls on the cover.
    ImageElement("Child", {0.5f, 0.5f}, {0, 0}, {100, 100}, &panel.GetRectTransform());
    Image& cover = ImageElement("Cover", {0, 0}, {175, 150}, {50, 100});
    cover.SetColor({1, 1, 1, 0});
    cover.Object().AddComponent<PointerRecorder>();

    Tap(Pixel({130, 150})); // on the child: bubbles up to the panel
    Step(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Panel enter", "Panel down", "Panel up", "Panel click"}));

    Tap(Pixel({190, 150})); // on the invisible cover, above the child
    Step(3);
    // The pointer still rests on the panel from the first tap, so the move to the cover brings the
    // panel's exit before the cover's enter.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"Panel exit", "Cover enter", "Cover down", "Cover up", "Cover click"}));

    // Gameplay sees the same press: the UI consumes nothing.
    PointerDown(Pixel({190, 150}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // No second enter: the pointer has not left the cover since the tap before.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Cover down"}));
    PointerUp(Pixel({190, 150}));
    Step();
}

// Left covers 50 to 150 and Right 250 to 350, so the release lands on another element. Left still
// gets the up, after the exit and enter that the move causes. Right gets no up, and neither hears
// a click.
TEST_P(UIEvents, AReleaseGoesToTheElementPressedAndClicksOnlyWhereItWasPressed) {
    MakeEventCanvas(GetParam());
    Image& left = ImageElement("Left", {0, 0}, {100, 100}, {100, 100});
    left.Object().AddComponent<PointerRecorder>();
    Image& right = ImageElement("Right", {0, 0}, {300, 100}, {100, 100});
    right.Object().AddComponent<PointerRecorder>();

    PointerDown(Pixel({100, 100}));
    Step();
    PointerUp(Pixel({300, 100}));
    Step(2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Left enter", "Left down", "Left exit", "Right enter", "Left up"}));
}

// Two upright windows and a wide one. The elements are placed in canvas units and Pixel converts
// the taps, so the same expectations hold on the three.
INSTANTIATE_TEST_SUITE_P(Windows, UIEvents,
                         ::testing::Values(Vector2Int{540, 960}, Vector2Int{360, 840}, Vector2Int{1280, 720}));

// Runs with TEST_F on a screen that the test picks itself. GetParam must not be called in these
// tests, because the inherited parameter has no value outside TEST_P.
class UIControls : public UIEvents {};

TEST_F(UIControls, GroupsMultiplyTheirAlphaAndCanLetRaysThrough) {
    MakeEventCanvas({540, 960});
    RectTransform& outer = Element("Outer", {0, 0}, {200, 200}, {300, 300});
    outer.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& inner = Element("Inner", {0.5f, 0.5f}, {0, 0}, {200, 200}, &outer);
    CanvasGroup& innerGroup = inner.Object().AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    Image& image = inner.Object().AddComponent<Image>();
    image.SetColor({1, 1, 1, 0.8f});
    // Group alphas multiply with the image's own: 0.8 * 0.5 * 0.5 = 0.2. Once the inner group
    // ignores its parents the outer 0.5 drops out, leaving 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(image.DrawnColor().a, 0.2f, 1e-6f);
    innerGroup.ignoreParentGroups = true;
    EXPECT_NEAR(image.DrawnColor().a, 0.4f, 1e-6f);

    image.Object().AddComponent<PointerRecorder>();
    // Lies under the middle of Inner, 175 to 225 against 100 to 300, so a tap at 200 is over both.
    // Created last, it would be drawn on top without the change of sibling index.
    Image& below = ImageElement("Below", {0, 0}, {200, 200}, {50, 50});
    below.Object().AddComponent<PointerRecorder>();
    below.GetRectTransform().Object().GetTransform().SetSiblingIndex(0); // drawn first, under the groups
    Tap(Pixel({200, 200}));
    Step(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Inner enter", "Inner down", "Inner up", "Inner click"}));
    // Inner is still drawn, but the ray passes on to what lies beneath it. Its exit shows that
    // hovering follows the same rule as pressing.
    innerGroup.blocksRaycasts = false;
    Tap(Pixel({200, 200}));
    Step(3);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"Inner exit", "Below enter", "Below down", "Below up", "Below click"}));
}

TEST_F(UIControls, ButtonsClickAndTintTheirStatesTogglesFlip) {
    MakeEventCanvas({540, 960});
    Image& background = ImageElement("Play", {0, 0}, {270, 200}, {300, 100});
    Button& button = background.Object().AddComponent<Button>();
    int clicks = 0;
    struct Counter {
        int* clicks;
        void Clicked() { ++*clicks; }
    } counter{&clicks};
    // The event is given the address of counter, so counter has to stay alive for as long as the
    // button is tapped.
    button.Clicked.Add(&counter, &Counter::Clicked);

    PointerDown(Pixel({270, 200}));
    Step();
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(background.Tint(), button.Colors().pressedColor);
    PointerUp(Pixel({270, 200}));
    Step();
    EXPECT_EQ(clicks, 1);
    // The pointer has not moved away, so the button goes back to its hover state rather than to
    // its normal one.
    EXPECT_EQ(button.CurrentState(), SelectionState::Highlighted);

    button.SetInteractable(false);
    // The tint follows SetInteractable at once, with no frame in between.
    EXPECT_EQ(background.Tint(), button.Colors().disabledColor);
    Tap(Pixel({270, 200}));
    Step(3);
    EXPECT_EQ(clicks, 1);

    Image& box = ImageElement("Sound", {0, 0}, {100, 400}, {80, 80});
    Image& mark = ImageElement("Mark", {0.5f, 0.5f}, {0, 0}, {40, 40}, &box.GetRectTransform());
    Toggle& toggle = box.Object().AddComponent<Toggle>();
    toggle.SetMark(&mark);
    // The toggle starts off, and SetMark brings the mark in line with that straight away.
    EXPECT_FALSE(mark.Enabled());
    std::vector<bool> values;
    struct Listener {
        std::vector<bool>* values;
        void Changed(bool on) { values->push_back(on); }
    } listener{&values};
    toggle.ValueChanged.Add(&listener, &Listener::Changed);
    Tap(Pixel({100, 400})); // on the mark, which bubbles to the toggle
    Step(3);
    EXPECT_TRUE(toggle.IsOn());
    Tap(Pixel({100, 400}));
    Step(3);
    // The first tap turns the toggle on and the second turns it off, so the listener hears both
    // changes in order and the mark ends hidden as it began.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.Enabled());
}

TEST_F(UIControls, ACameraCanvasStandsBeforeItsCameraAndIsHitThroughItsRays) {
    MakeEventCanvas({360, 840});
    SceneObject& eye = SceneObject::Create("UICamera");
    // The camera is away from the origin and turned, so a canvas that ignored its position or
    // rotation would miss the expected pixel.
    eye.GetTransform().SetPosition({5, 2, -3});
    eye.GetTransform().SetEulerAngles({0, 30, 0});
    Camera& camera = eye.AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetPlaneDistance(10);
    Image& badge = ImageElement("Badge", {1, 1}, {-60, -60}, {80, 80});
    badge.Object().AddComponent<PointerRecorder>();
    // Brings the badge's world position up to date with the new render mode, camera and distance
    // before it is read below.
    UISystem::UpdateLayout();

    // The badge's centre shows where its anchored place on the screen is, at the plane distance.
    Vector2 pixel = Pixel(canvas->GetRectTransform().Size() - Vector2{60, 60});
    Vector3 seen = camera.WorldToScreenPoint(badge.GetTransform().Position());
    EXPECT_NEAR(seen.x, pixel.x, 0.05f);
    EXPECT_NEAR(seen.y, pixel.y, 0.05f);
    // The z of a screen point is the depth in front of the camera, here the plane distance.
    EXPECT_NEAR(seen.z, 10, 1e-3f);
    Tap(pixel);
    Step(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Badge enter", "Badge down", "Badge up", "Badge click"}));
}

TEST_F(UIControls, APressBecomesADragPastTheThresholdAndThenClicksNoMore) {
    MakeEventCanvas({540, 960});
    Image& stick = ImageElement("Stick", {0, 0}, {270, 300}, {300, 300});
    DragRecorder& recorder = stick.Object().AddComponent<DragRecorder>();
    // Read from the module, so the moves below scale with it: half the threshold stays a press,
    // three times goes past it.
    float threshold = EventSystem::Current()->Module().dragThreshold;
    PointerDown({300, 300});
    Step();
    InputFeed::PointerMoved({300 + threshold / 2, 300});
    Step();
    EXPECT_TRUE(Heard().empty()) << "still a press";
    InputFeed::PointerMoved({300 + threshold * 3, 320});
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"begin", "drag"}));
    // The distance counts from the press, so it includes the part moved before the threshold was
    // passed.
    EXPECT_EQ(recorder.dragged, (Vector2{threshold * 3, 20}));
    PointerUp({300 + threshold * 3, 320});
    Step();
    // The recorder would have noted a click as well, so its absence from the list is part of the
    // check.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"end"}));
}

/// A pointer that a test moves by hand, as a replay would.
class ScriptedPointer : public PointerInput {
public:
    Vector2 position;
    bool down = false;
    bool wentDown = false;
    Vector2 MousePosition() const override { return position; }
    // The argument is ignored: a press set here reads as a press of whichever button is asked for.
    bool GetMouseButton(int) const override { return down; }
    bool GetMouseButtonDown(int) const override { return wentDown; }
    bool GetMouseButtonUp(int) const override { return false; }
};
REFLECT(ScriptedPointer, PointerInput) {}

TEST_F(UIControls, AnOverriddenInputDrivesTheUI) {
    MakeEventCanvas({540, 960});
    Image& target = ImageElement("Target", {0, 0}, {400, 800}, {100, 100});
    target.Object().AddComponent<PointerRecorder>();
    ScriptedPointer& scripted = SceneObject::Create("Replay").AddComponent<ScriptedPointer>();
    InputModule& module = EventSystem::Current()->Module();
    module.SetInputOverride(&scripted);
    EXPECT_EQ(&module.GetInput(), &scripted);
    scripted.position = Pixel({400, 800});
    // wentDown stays true until the test resets it, so a second Step would report the press again.
    scripted.down = scripted.wentDown = true;
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Target enter", "Target down"}));
    module.SetInputOverride(nullptr);
    EXPECT_NE(&module.GetInput(), static_cast<PointerInput*>(&scripted));
}

} // namespace
} // namespace engine
