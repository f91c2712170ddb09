/*
 * Checks how recorded input frames turn into strings and back. Before storing, a frame writes its
 * states and then its custom events into one list of strings. After loading, it sorts them out
 * again by their prefix: known prefixes become states, and other strings become events. The
 * helpers run one direction each, so formats can be checked without a full round trip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/records/input_frame.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::KeyCode;
using engine::Vector2;

std::shared_ptr<InputState> Key(KeyCode key, bool isDown) {
    auto state = std::make_shared<KeyState>();
    state->key = key;
    state->isDown = isDown;
    return state;
}

std::shared_ptr<InputState> Button(int button, bool isDown) {
    auto state = std::make_shared<MouseButtonState>();
    state->button = button;
    state->isDown = isDown;
    return state;
}

std::shared_ptr<InputState> Position(Vector2 position) {
    auto state = std::make_shared<PositionState>();
    state->position = position;
    return state;
}

std::vector<std::string> Stored(std::shared_ptr<InputState> state) {
    InputFrame frame;
    frame.states = {std::move(state)};
    frame.OnBeforeStore();
    return frame.statesData;
}

InputFrame Loaded(std::vector<std::string> strings) {
    InputFrame frame;
    frame.statesData = std::move(strings);
    frame.OnAfterLoad();
    return frame;
}

class RecordedFrames : public engine::testing::EngineTest {};

TEST_F(RecordedFrames, WriteEachStateAsItsString) {
    // The prefix names the kind of state. Key codes are padded to three digits, and the last
    // letter tells down from up.
    EXPECT_EQ(Stored(Key(KeyCode::Escape, true)), std::vector<std::string>{"ks 027 d"});
    EXPECT_EQ(Stored(Key(KeyCode::Backspace, false)), std::vector<std::string>{"ks 008 u"});
    EXPECT_EQ(Stored(Key(KeyCode::Mouse0, true)), std::vector<std::string>{"ks 323 d"});
    EXPECT_EQ(Stored(Button(0, true)), std::vector<std::string>{"mbs 0 d"});
    EXPECT_EQ(Stored(Position({512, 384.5f})), std::vector<std::string>{"ps (512 384.5)"});
    // Numbers keep seven significant digits and switch to an exponent when very large or small, so
    // a stored position can differ slightly from the recorded one.
    EXPECT_EQ(Stored(Position({1.2345678e7f, 1e-5f})), std::vector<std::string>{"ps (1.234568E+07 1E-05)"});
}

TEST_F(RecordedFrames, StoreAStateWithoutAStringAsAQuestionMark) {
    auto axis = std::make_shared<AxisState>();
    EXPECT_EQ(Stored(axis), std::vector<std::string>{"?"});
    EXPECT_TRUE(log.Contains("Unknown state AxisState"));
    InputFrame frame = Loaded({"?"});
    // The question mark does not bring the state back. It has no known prefix, so it loads as a
    // custom event.
    EXPECT_TRUE(frame.states.empty());
    EXPECT_EQ(frame.customEvents, std::vector<std::string>{"?"});
}

TEST_F(RecordedFrames, ReadEachStringBackAsItsState) {
    InputFrame frame = Loaded({"mbs 1 u", "ps (1920 -0.25)", "ks 027 d", "hello"});
    ASSERT_EQ(frame.states.size(), 3u);
    // The cast to a reference throws if the string became another kind of state, which fails the
    // test.
    auto& button = dynamic_cast<MouseButtonState&>(*frame.states[0]);
    EXPECT_EQ(button.button, 1);
    EXPECT_TRUE(button.isUp());
    EXPECT_EQ(button.name, "MB_1");
    auto& position = dynamic_cast<PositionState&>(*frame.states[1]);
    EXPECT_EQ(position.position.x, 1920);
    EXPECT_EQ(position.position.y, -0.25f);
    EXPECT_EQ(position.name, "mousePosition");
    auto& key = dynamic_cast<KeyState&>(*frame.states[2]);
    EXPECT_EQ(key.key, KeyCode::Escape);
    EXPECT_TRUE(key.isDown);
    EXPECT_EQ(key.name, "K_Escape");
    EXPECT_EQ(key.ToString(), "d Escape");
    EXPECT_EQ(frame.customEvents, std::vector<std::string>{"hello"});
    // The strings are used up by loading, so they are not held twice.
    EXPECT_TRUE(frame.statesData.empty());
}

TEST_F(RecordedFrames, StoreStatesThenEventsAndLoadEachOnce) {
    InputFrame frame;
    frame.states = {Button(0, true), Position({10, 20})};
    frame.customEvents = {"level started"};
    frame.OnBeforeStore();
    EXPECT_EQ(frame.statesData, (std::vector<std::string>{"mbs 0 d", "ps (10 20)", "level started"}));

    // Loading over a frame that still holds its events must not double them.
    frame.OnAfterLoad();
    // The frame still held both states and its event, so loading must replace them: 2 and 1, not 4
    // and 2.
    EXPECT_EQ(frame.states.size(), 2u);
    EXPECT_EQ(frame.customEvents, std::vector<std::string>{"level started"});
    // An event is found by a part of its text, and the result is null when none matches.
    ASSERT_NE(frame.FindState("level"), nullptr);
    EXPECT_EQ(*frame.FindState("level"), "level started");
    EXPECT_EQ(frame.FindState("boss"), nullptr);
}

TEST_F(RecordedFrames, LogAndSkipDamagedStateStrings) {
    // Each has a known prefix but a rest that cannot be read: missing, not a number, without
    // brackets, too short or not a key.
    for (const char* damaged : {"mbs", "mbs x d", "ps", "ps (1 two)", "ps 12", "ks 02", "ks abc d", "ks 999 d"}) {
        ExpectError(damaged);
        InputFrame frame = Loaded({damaged, "mbs 0 d"});
        EXPECT_EQ(frame.states.size(), 1u) << damaged;
        // A damaged state must not slip through as an event, and the intact string after it is
        // still read.
        EXPECT_TRUE(frame.customEvents.empty()) << damaged;
    }
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 8u);
}

TEST_F(RecordedFrames, CompareStatesByTheirFields) {
    // The loaded frames are temporaries, but they live to the end of the statement, long enough
    // for the comparison.
    EXPECT_TRUE(Loaded({"mbs 0 d"}).states[0]->IsSame(*Loaded({"mbs 0 d"}).states[0]));
    EXPECT_FALSE(Loaded({"mbs 0 d"}).states[0]->IsSame(*Loaded({"mbs 0 u"}).states[0]));
    EXPECT_FALSE(Loaded({"mbs 0 d"}).states[0]->IsSame(*Loaded({"mbs 1 d"}).states[0]));
    // Positions are compared with a tolerance: 2.000001 differs from 2 as a float but counts as
    // the same.
    EXPECT_TRUE(Loaded({"ps (1 2)"}).states[0]->IsSame(*Loaded({"ps (1 2.000001)"}).states[0]));
    EXPECT_FALSE(Loaded({"ps (1 2)"}).states[0]->IsSame(*Loaded({"ps (1 3)"}).states[0]));
    EXPECT_FALSE(Loaded({"ks 027 d"}).states[0]->IsSame(*Loaded({"ks 008 d"}).states[0]));
}

} // namespace
} // namespace octolane
