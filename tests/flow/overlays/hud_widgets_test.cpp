/*
 * Drives the HUD number labels, on/off buttons and plus-N labels on a test canvas and checks the
 * text, active flags, notifications and pool counts they end up with. HudWidgets makes the canvas
 * before each test, and its helpers build objects and hand back the component under test. Several
 * tests add a component to an inactive object, fill in its references and then activate it, so
 * that the component wakes with its links in place. Checks that follow a call with no Step in
 * between also require the effect to happen inside that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/scene/camera.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/screen_text.h"
#include "flow/counters/int_counter.h"
#include "flow/hud/number_widgets.h"
#include "flow/hud/on_off_button.h"
#include "flow/hud/plus_ones.h"
#include "flow/loading/ui_camera.h"

namespace octolane {
namespace {

using engine::SceneObject;

/// A number label that shows what it is told.
class FixedNumber : public AbstractNumberWidget {
public:
    int Value() const override { return value; }
    int value = 0;
};
REFLECT(FixedNumber, AbstractNumberWidget) {}

class HudWidgets : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
    }

    // Adds the number widget to an object that was never switched off and sets its text target
    // afterwards. The tests therefore let a frame pass before reading the text.
    template <class T>
    T& Label(const char* name) {
        SceneObject& object = Element(name, {0.5f, 0.5f}, {0, 0}, {200, 80}).Object();
        T& widget = object.template AddComponent<T>();
        widget.number = object.AddComponent<engine::ScreenText>();
        return widget;
    }

    /// Three switches chained in a ring, each with "On" and "Off" children.
    std::vector<OnOffButton*> Ring() {
        std::vector<OnOffButton*> ring;
        for (const char* name : {"A", "B", "C"}) {
            SceneObject& object = Element(name, {0.5f, 0.5f}, {0, 0}, {100, 100}).Object();
            // Inactive until the whole ring is linked, so no button wakes with a missing child or
            // an unset next.
            object.SetActive(false);
            SceneObject::Create("On", &object.GetTransform());
            SceneObject::Create("Off", &object.GetTransform());
            ring.push_back(&object.AddComponent<OnOffButton>());
        }
        // The modulo closes the ring: with three buttons, index 2 links to (2 + 1) % 3 = 0.
        for (size_t i = 0; i < ring.size(); ++i)
            ring[i]->next = *ring[(i + 1) % ring.size()];
        for (OnOffButton* button : ring)
            button->Object().SetActive(true);
        return ring;
    }

    // Reads the child's own active flag, not that of its parents. The child is looked up by name
    // and used without a null check, so it must exist under the button.
    static bool Shows(OnOffButton& button, const char* child) {
        return button.GetTransform().Find(child)->Object().ActiveSelf();
    }
};

TEST_F(HudWidgets, NumberLabelsScaleSignAndFollowTheirCounter) {
    struct Case {
        int value;
        bool showSign;
        float factor;
        const char* shown;
    };
    // Zero counts as positive and gets a plus, while a negative number keeps its own minus and
    // gets no second sign. The factor is applied before formatting, so 3 * 0.5 shows as 1.5. A
    // value of 12345678 is rounded to seven significant digits and switches to exponent form.
    for (Case c : {Case{0, true, 1, "+0"}, Case{12, true, 1, "+12"}, Case{-3, true, 1, "-3"},
                   Case{3, false, 0.5f, "1.5"}, Case{12345678, false, 1, "1.234568e+07"}}) {
        FixedNumber& label = Label<FixedNumber>("Label");
        label.value = c.value;
        label.showSign = c.showSign;
        label.factor = c.factor;
        Step();
        EXPECT_EQ(label.number->Text(), c.shown) << c.value;
    }

    SceneObject& counted = SceneObject::Create("Counter");
    IntCounter& counter = counted.AddComponent<IntCounter>();
    SceneObject& object = Element("Bound", {0.5f, 0.5f}, {0, 0}, {200, 80}).Object();
    // The label must have both its text and its counter before it wakes, so the object stays off
    // until they are set.
    object.SetActive(false);
    CounterWidget& bound = object.AddComponent<CounterWidget>();
    bound.number = object.AddComponent<engine::ScreenText>();
    bound.counter = counter;
    object.SetActive(true);
    // No frame passes between this call and the check, so the label has to follow the counter
    // within SetValue itself.
    counter.SetValue(41);
    EXPECT_EQ(bound.number->Text(), "41");
}

TEST_F(HudWidgets, ACounterWidgetWithoutCounterShows256) {
    // The helper sets the text target but leaves the counter unset, which makes the widget fall
    // back on its own number.
    CounterWidget& widget = Label<CounterWidget>("Unbound");
    Step();
    EXPECT_EQ(widget.number->Text(), "256");
}

TEST_F(HudWidgets, ARadioRingKeepsOneButtonOn) {
    std::vector<OnOffButton*> ring = Ring();
    std::vector<bool> heard;
    struct Listener {
        std::vector<bool>* heard;
        void Changed(bool on) { heard->push_back(on); }
    } listener{&heard};
    // Only the first button is listened to. It starts off and is switched on once, so a single
    // true is expected, and being told to go off while already off must not be heard.
    ring[0]->onValueChanged.Add(&listener, &Listener::Changed);

    // Each switch-on has to travel round the ring to the button that was on: B goes off when C
    // comes on, and C goes off when A does, the latter through the link that wraps round.
    ring[1]->SetIsOn(true);
    ring[2]->SetIsOn(true);
    EXPECT_FALSE(ring[1]->isOn());
    ring[0]->SetIsOn(true);
    EXPECT_FALSE(ring[2]->isOn());
    EXPECT_TRUE(Shows(*ring[0], "On"));
    EXPECT_FALSE(Shows(*ring[0], "Off"));
    EXPECT_TRUE(Shows(*ring[2], "Off"));

    engine::PointerEvent click;
    ring[0]->OnPointerClick(click);
    EXPECT_TRUE(ring[0]->isOn()) << "a click on the button that is on leaves it on";
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    ring[0]->isInteracteble = false;
    ring[0]->OnPointerClick(click);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HudWidgets, ALoneSwitchTogglesItsPanelsAndItsPane) {
    SceneObject& object = Element("Switch", {0.5f, 0.5f}, {0, 0}, {100, 100}).Object();
    // The panel lists, the pane and its height are read on waking, so they are filled in while the
    // object is off.
    object.SetActive(false);
    auto& button = object.AddComponent<OnOffButton>();
    engine::RectTransform& shown = Element("Shown", {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::RectTransform& hidden = Element("Hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::RectTransform& pane = Element("Pane", {0.5f, 0.5f}, {0, 0}, {300, 100});
    button.activeWhenOn = {shown};
    button.activeWhenOff = {hidden};
    button.expandablePane = pane;
    // The pane starts 100 high as if open. Waking in the off state takes away 50, and switching on
    // gives the same 50 back, so the two steps must cancel out exactly.
    button.expandHeight = 50;
    object.SetActive(true);
    EXPECT_FALSE(shown.Object().ActiveSelf());
    EXPECT_TRUE(hidden.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(pane.Size().y, 50) << "waking off shrinks the pane by its height";

    engine::PointerEvent click;
    // This button has no next, so a second click can switch it off again, unlike a click on the
    // lit button of a ring.
    button.OnPointerClick(click);
    EXPECT_TRUE(button.isOn());
    EXPECT_TRUE(shown.Object().ActiveSelf());
    EXPECT_FALSE(hidden.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(pane.Size().y, 100);
    button.OnPointerClick(click);
    EXPECT_FALSE(button.isOn());
}

TEST_F(HudWidgets, AChainThatNeverEndsIsReported) {
    std::vector<OnOffButton*> ring = Ring();
    // The chain now runs A, B, C, B, C and so on. A walk that stops only on returning to A would
    // never end, so SetIsOn has to detect this and come back.
    ring[2]->next = *ring[1]; // a loop that never comes back to the first button
    ExpectError("infinite loop created by chain of Next properties");
    ring[0]->SetIsOn(true);
    EXPECT_TRUE(log.Contains("Looks like there is an infinite loop"));
}

TEST_F(HudWidgets, PlusLabelsWithoutTheirPoolSayItAndDoNotCrash) {
    ExpectError("no PlusOnesPool");
    // The object is active, so the missing pool is noticed while the component is being added. The
    // instance is still registered, and asking it for the pool throws instead of returning an
    // empty reference.
    engine::SceneObject::Create("Labels").AddComponent<PlusOnes>();
    EXPECT_TRUE(log.Contains("There is no PlusOnesPool beside the plus-N labels"));
    EXPECT_THROW(PlusOnes::Instance()->GetPool(), engine::MissingReference);
}

TEST_F(HudWidgets, APlusOneLabelPopsOverTheWorldPointAndGoesBackToItsPool) {
    SceneObject& main = SceneObject::Create("Main Camera");
    main.SetTag("MainCamera");
    main.AddComponent<engine::Camera>();
    SceneObject& ui = SceneObject::Create("UI Camera");
    ui.AddComponent<engine::Camera>();
    ui.AddComponent<UICamera>();

    SceneObject& model = SceneObject::Create("+1");
    // The model is a template, kept inactive so that it does not run as a label itself.
    model.SetActive(false);
    model.AddComponent<engine::RectTransform>();
    auto& text = model.AddComponent<engine::ScreenText>();
    text.SetText("+1");
    model.AddComponent<PlusOne>().text = text;

    SceneObject& pools = SceneObject::Create("Plus Ones", &canvasObject->GetTransform());
    // The model and size must be known before the pool wakes, and the pool must sit beside
    // PlusOnes on the same object.
    pools.SetActive(false);
    auto& pool = pools.AddComponent<PlusOnesPool>();
    pool.model = model;
    // With a single label, the free count goes from 1 to 0 on spawning and back to 1 on return.
    pool.size = 1;
    pools.AddComponent<PlusOnes>();
    pools.SetActive(true);

    // The label is asked for 5 but keeps the value 1 of its model.
    PlusOne* label = PlusOnes::Instance()->GetPool().SpawnAtPosition({0, 0, 10}, 5);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Value(), 1) << "the number is not applied";
    engine::Vector3 screen = main.GetComponent<engine::Camera>()->WorldToScreenPoint({0, 0, 10});
    engine::Vector3 placed = label->GetTransform().Position();
    EXPECT_NEAR(placed.x, screen.x, 1e-3f) << "an overlay canvas is laid out in pixels";
    EXPECT_NEAR(placed.y, screen.y, 1e-3f);
    EXPECT_EQ(pool.FreeCount(), 0u);
    // At about 60 frames a second, 40 frames are 0.67 s, just short of the label's life, and the
    // 10 that follow bring it to 0.83 s, just past it.
    Step(40);
    EXPECT_EQ(pool.FreeCount(), 0u);
    Step(10);
    EXPECT_EQ(pool.FreeCount(), 1u) << "back after about 0.75 s";
    // The returned label is switched off, not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(label->Object().ActiveSelf());
}

} // namespace
} // namespace octolane
