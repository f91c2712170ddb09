/*
 * Checks the on-screen debug console from its static calls down to the values and lines its window
 * holds. Values are kept in named groups and overwritten in place; lines form a list with a limit.
 * One fixture sets up a living console and inspects its window directly, the other has no console,
 * to show that the calls are then harmless. The widget tests cover an event that posts floats to
 * the console and to listeners alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "diagnostics/console/debug_console.h"
#include "diagnostics/console/debug_widget.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

/// A scene that holds a console that is allowed to live, and its window.
class DebugConsoleFront : public engine::testing::EngineTest {
protected:
    // The object stays inactive until isEditorOnly is cleared, since a console still marked
    // editor-only removes its object on waking. Asking main() for the window makes it if there is
    // none yet.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("Console");
        object.SetActive(false);
        object.AddComponent<DebugConsole>().isEditorOnly = false;
        object.SetActive(true);
        window = DebugConsole::Instance()->main();
        ASSERT_NE(window, nullptr);
    }

    std::vector<std::string> Keys(const DebugWindow::Group& group) { return group.Keys(); }
    std::vector<std::string> LineTexts() {
        std::vector<std::string> texts;
        texts.reserve(window->lines.size());
        for (const DebugWindow::LogEntry& line : window->lines)
            texts.push_back(line.text);
        return texts;
    }

    // Not owned: the window is a component of the console's object and goes with it.
    DebugWindow* window = nullptr;
};

class DebugConsoleWithout : public engine::testing::EngineTest {};

TEST_F(DebugConsoleWithout, EveryCallReturnsAtOnceAndMakesNothing) {
    // Counting live engine objects before and after shows that no call makes a console or window
    // behind the scenes.
    size_t before = engine::ObjectTable::LiveCount();
    DebugConsole::LogVar("group", "name", 1.5f, engine::Color::Red());
    DebugConsole::LogVar("name", std::string("value"));
    DebugConsole::LogVar(3);
    DebugConsole::Log("line");
    DebugConsole::ClearVar("group", "name");
    DebugConsole::ClearVars("group");
    DebugConsole::ClearAll();
    EXPECT_EQ(engine::ObjectTable::LiveCount(), before);
    EXPECT_FALSE(DebugConsole::InstanceCreated());
}

TEST_F(DebugConsoleWithout, AnEditorOnlyConsoleRemovesItsObjectAndNeverMakesAWindow) {
    engine::SceneObject& object = engine::SceneObject::Create("Console");
    object.AddComponent<DebugConsole>();
    // Taken while the object still exists. After the step the plain reference must not be touched;
    // only this Ref can tell that the object is gone.
    engine::Ref<engine::SceneObject> console(object);
    // The console is already on its way out but its object still exists in this frame; a post in
    // that gap must not make a window.
    DebugConsole::Log("posted while it goes");
    EXPECT_FALSE(DebugConsole::InstanceCreated());
    EXPECT_EQ(object.GetComponent<DebugWindow>(), nullptr);
    Step();
    EXPECT_FALSE(console);
}

TEST_F(DebugConsoleFront, ValuesKeepTheirFirstPlaceAndTakeTheNewerTextAndColour) {
    DebugConsole::LogVar("Car", "speed", 12.3456f, engine::Color::Red());
    DebugConsole::LogVar("Car", "gear", 2);
    DebugConsole::LogVar("Camera", "offset", engine::Vector3{1, 2.5f, 0});
    // The second post finds "speed" and replaces its text and colour where it stands. It does not
    // move behind "gear", nor does "Car" move behind "Camera".
    DebugConsole::LogVar("Car", "speed", 3.0f, engine::Color::Green());

    ASSERT_EQ(window->values.Keys(), (std::vector<std::string>{"Car", "Camera"}));
    const DebugWindow::Group& car = window->values.At("Car");
    EXPECT_EQ(Keys(car), (std::vector<std::string>{"speed", "gear"}));
    EXPECT_EQ(car.At("speed").text, "3");
    EXPECT_EQ(car.At("speed").color, engine::Color::Green());
    EXPECT_EQ(car.At("gear").text, "2");
    EXPECT_EQ(window->values.At("Camera").At("offset").text, "1 , 2.5 , 0");
}

TEST_F(DebugConsoleFront, NoColourTakesTheForegroundOfTheMomentOfPosting) {
    // The colour is copied into the entry on posting, so the later switch to yellow leaves both
    // entries cyan.
    window->foregroundColor = engine::Color::Cyan();
    DebugConsole::LogVar("Group", "name", "value");
    DebugConsole::Log("line");
    window->foregroundColor = engine::Color::Yellow();
    EXPECT_EQ(window->values.At("Group").At("name").color, engine::Color::Cyan());
    EXPECT_EQ(window->lines.at(0).color, engine::Color::Cyan());
}

TEST_F(DebugConsoleFront, ShortFormsPostToTheDefaultGroup) {
    DebugConsole::LogVar("ready", true);
    // A lone string is taken as the label, with an empty text beside it; the group with the empty
    // name holds both entries.
    DebugConsole::LogVar(std::string("a label alone"));
    const DebugWindow::Group& group = window->values.At("");
    EXPECT_EQ(group.At("ready").text, "True");
    EXPECT_EQ(group.At("a label alone").text, "");
}

TEST_F(DebugConsoleFront, ClearingAValueKeepsItsGroupAndClearingTheGroupRemovesBoth) {
    DebugConsole::LogVar("Car", "speed", 1.0f);
    DebugConsole::ClearVar("Car", "speed");
    ASSERT_TRUE(window->values.Contains("Car"));
    // The empty group keeps its place for later values; only ClearVars takes it away.
    EXPECT_EQ(window->values.At("Car").Count(), 0u);
    DebugConsole::ClearVars("Car");
    EXPECT_FALSE(window->values.Contains("Car"));
    // Clearing something that was never posted does nothing.
    DebugConsole::ClearVars("absent");
    DebugConsole::ClearVar("absent", "name");
}

TEST_F(DebugConsoleFront, LinesCarryTheFrameAndTheOldestMakesWayAtTheLimit) {
    struct Case {
        bool newerAtTop;
        std::string first; ///< After a seventeenth line with a limit of 16.
        std::string last;
    };
    for (const Case& c : {Case{false, "1", "16"}, Case{true, "16", "1"}}) {
        window->ClearAllLines();
        window->LogNewerLinesAtTop = c.newerAtTop;
        for (int i = 0; i < 17; ++i)
            DebugConsole::Log(i);
        // No frame is stepped in this test, so every line carries the same frame number.
        std::string frame = "[" + std::to_string(engine::Time::FrameCount()) + "] ";
        ASSERT_EQ(window->lines.size(), 16u);
        EXPECT_EQ(window->lines.front().text, frame + c.first) << "newer at top: " << c.newerAtTop;
        EXPECT_EQ(window->lines.back().text, frame + c.last) << "newer at top: " << c.newerAtTop;
    }
}

TEST_F(DebugConsoleFront, ALoweredLimitHoldsFromTheNextLineAndZeroKeepsNone) {
    for (bool newerAtTop : {false, true}) {
        window->ClearAllLines();
        window->LogNewerLinesAtTop = newerAtTop;
        window->LogMaxLines = 16;
        for (int i = 0; i < 10; ++i)
            DebugConsole::Log(i);
        // Ten lines are held when the limit drops to 4. The next post brings them to eleven and
        // trims several at once, leaving 7, 8, 9 and "newest".
        window->LogMaxLines = 4;
        DebugConsole::Log("newest");
        std::vector<std::string> texts = LineTexts();
        ASSERT_EQ(texts.size(), 4u);
        std::string frame = "[" + std::to_string(engine::Time::FrameCount()) + "] ";
        EXPECT_EQ(newerAtTop ? texts.front() : texts.back(), frame + "newest");
        EXPECT_EQ(newerAtTop ? texts.back() : texts.front(), frame + "7") << "the oldest of those kept";

        // With a limit of zero the new line goes too, along with the four that were kept.
        window->LogMaxLines = 0;
        DebugConsole::Log("kept nowhere");
        EXPECT_TRUE(window->lines.empty());
    }
}

TEST_F(DebugConsoleFront, EscapeClearsValuesAndLinesInOneStep) {
    DebugConsole::LogVar("Car", "speed", 1.0f);
    DebugConsole::Log("line");
    // The key is only fed in here; the console sees it during the step that follows.
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(window->values.Count(), 0u);
    EXPECT_TRUE(window->lines.empty());
}

TEST_F(DebugConsoleFront, ObjectsReadAsTheirNameAndAsNoneOnceDestroyed) {
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    engine::Ref<engine::SceneObject> reference(target);
    // The text is read at the moment of posting, so "live" still says "Target" after the object is
    // destroyed. A reference to a destroyed object reads the same as an empty one.
    DebugConsole::LogVar("Refs", "live", reference);
    engine::DestroyImmediate(target);
    DebugConsole::LogVar("Refs", "gone", reference);
    DebugConsole::LogVar("Refs", "null", engine::Ref<engine::SceneObject>());
    const DebugWindow::Group& refs = window->values.At("Refs");
    EXPECT_EQ(refs.At("live").text, "Target");
    EXPECT_EQ(refs.At("gone").text, "none");
    EXPECT_EQ(refs.At("null").text, "none");
}

TEST_F(DebugConsoleFront, AConsoleWithoutAWindowMakesNoneFromAnotherThread) {
    engine::SceneObject& object = engine::SceneObject::Create("Second");
    // Left inactive for the whole test: this console is still editor-only and would remove itself
    // on waking.
    object.SetActive(false);
    DebugConsole& second = object.AddComponent<DebugConsole>();
    // Starts as a valid pointer, so the null checked below must have come from the worker.
    DebugWindow* fromWorker = window;
    std::thread worker([&] { fromWorker = second.main(); });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
    EXPECT_EQ(object.GetComponent<DebugWindow>(), nullptr);
    // The refusal is not remembered: asked from the test's own thread, the same console makes its
    // window.
    EXPECT_NE(second.main(), nullptr);
}

TEST_F(DebugConsoleFront, TheWidgetPostsItsFloatsAndMovesAnObjectAlongOneAxis) {
    engine::SceneObject& slider = engine::SceneObject::Create("Slider");
    slider.GetTransform().SetLocalPosition({1, 2, 3});
    slider.SetActive(false);
    auto& mover = slider.AddComponent<DebugWidgetPositionFromValue>();
    mover.valueName = "throttle";
    // Maps 0 to 1 onto 0 to 100, so 0.25 puts the object at 25. Only the chosen axis is written;
    // the other two keep their values.
    mover.valueToPosition = RangeInterpolation(0, 1, 0, 100);
    slider.SetActive(true);

    DebugWidget::LogVar("throttle", 0.25f);
    EXPECT_EQ(window->values.At("DebugWidget").At("throttle").text, "0.25");
    EXPECT_EQ(slider.GetTransform().LocalPosition(), (engine::Vector3{25, 2, 3}));

    mover.position = DebugWidgetPositionFromValue::Position::Vertical;
    // "brake" is not the name the mover follows, so this post must leave the object where it is;
    // the 50 comes from "throttle".
    DebugWidget::LogVar("brake", 0.5f);
    DebugWidget::LogVar("throttle", 0.5f);
    EXPECT_EQ(slider.GetTransform().LocalPosition(), (engine::Vector3{25, 50, 3}));

    engine::DestroyImmediate(slider);
    // The event is raised once more after the mover is gone. A handler left registered would be
    // called on a destroyed object.
    DebugWidget::LogVar("throttle", 1.0f);
}

TEST_F(DebugConsoleWithout, TheWidgetRaisesItsEventWithoutAConsole) {
    std::vector<float> heard;
    struct Listener {
        std::vector<float>* heard;
        void Heard(std::string_view, float value) { heard->push_back(value); }
    } listener{&heard};
    DebugWidget::ValueLogged().Add(&listener, &Listener::Heard);
    DebugWidget::LogVar("x", 0.5f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    // The listener is a local and the event outlives this test, so it has to be taken off with the
    // same object and method before the function returns.
    DebugWidget::ValueLogged().Remove(&listener, &Listener::Heard);
}

} // namespace
} // namespace octolane
