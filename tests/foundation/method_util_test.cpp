/*
 * Checks how a typed console line becomes a method call, and how the inspector's markers and
 * conditions behave. A line is split into words, their number is compared with the method's
 * parameters, each word is converted to its parameter's type, and the reflected method is called.
 * LineConsole stores what arrived so that the tests can read it back. Defaults declared for a
 * method stay in force for later calls, so the cases that rely on missing defaults come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/inspector/inspector_attributes.h"
#include "foundation/inspector/marker_components.h"
#include "foundation/reflection/method_util.h"
#include "foundation/vectors/axes.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

/// Records what a console line called it with.
class LineConsole : public engine::Component {
public:
    void Spawn(int count, std::string name, float scale) {
        lastCount = count;
        lastName = std::move(name);
        lastScale = scale;
    }
    void Turn(Axis axis, bool clockwise) {
        lastAxis = axis;
        lastClockwise = clockwise;
    }
    void Zoom(double factor) { lastFactor = factor; }

    // The starting values differ from the ones the tests expect first, so a call that does not
    // arrive cannot pass unnoticed.
    int lastCount = 0;
    std::string lastName;
    float lastScale = 0;
    Axis lastAxis = Axis::X;
    bool lastClockwise = false;
    double lastFactor = 0;
};
// The tests look the methods up by these names, so a method must be listed here before a line can
// call it.
REFLECT(LineConsole, engine::Component) { METHODS(Spawn, Turn, Zoom); }

TEST(MethodUtil, SplitsQuotedAndPlainWords) {
    std::vector<std::string> words;
    EXPECT_TRUE(MethodUtil::SplitParameterLine("5 \"hello world\" 0.25", words));
    EXPECT_EQ(words, (std::vector<std::string>{"5", "hello world", "0.25"}));
    // The words of the earlier call are replaced, not added to. Empty quotes make one empty word,
    // which is how a line can pass an empty string.
    MethodUtil::SplitParameterLine("\"\"", words);
    EXPECT_EQ(words, (std::vector<std::string>{""}));
    // A closing quote ends the word even without a space after it.
    MethodUtil::SplitParameterLine("\"a\"b", words);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
    try {
        // A quote left open throws, and the exception carries the text read since that quote. FAIL
        // catches the case where nothing is thrown.
        MethodUtil::SplitParameterLine("\"abc", words);
        FAIL();
    } catch (const InvalidParameterSyntaxException& error) {
        EXPECT_EQ(error.IncompleteParameter(), "abc");
    }
    InvalidParameterSyntaxException rewritten("abc");
    rewritten.SetIncompleteParameter("de");
    EXPECT_EQ(rewritten.IncompleteParameter(), "de");
}

TEST(MethodUtil, ConvertsEachWordToItsParameter) {
    LineConsole console;
    MethodUtil::Execute(console, *engine::TypeOf<LineConsole>().FindMethod("Spawn"), "5 \"hello world\" 0.25");
    EXPECT_EQ(console.lastCount, 5);
    EXPECT_EQ(console.lastName, "hello world");
    EXPECT_FLOAT_EQ(console.lastScale, 0.25f);
    const engine::MethodInfo& zoom = *engine::TypeOf<LineConsole>().FindMethod("Zoom");
    // A percent sign divides by 100, so 12.5% becomes 0.125, and a comma is accepted as the
    // decimal point.
    const std::pair<const char*, double> decimals[] = {{"50%", 0.5}, {"12.5%", 0.125}, {"1,5", 1.5}};
    for (auto [word, expected] : decimals) {
        MethodUtil::Execute(console, zoom, word);
        EXPECT_DOUBLE_EQ(console.lastFactor, expected) << word;
    }
    // Enum members and booleans are matched without regard to case: z finds Axis::Z and TRUE gives
    // true.
    MethodUtil::Execute(console, *engine::TypeOf<LineConsole>().FindMethod("Turn"), "z TRUE");
    EXPECT_EQ(console.lastAxis, Axis::Z);
    EXPECT_TRUE(console.lastClockwise);
}

TEST(MethodUtil, RefusesLinesThatDoNotFitAndUsesDeclaredDefaults) {
    LineConsole console;
    const engine::MethodInfo& spawn = *engine::TypeOf<LineConsole>().FindMethod("Spawn");
    // The number of words is checked before any is converted: x is no number either, yet the
    // surplus word is what gets reported.
    EXPECT_THROW(MethodUtil::Execute(console, *engine::TypeOf<LineConsole>().FindMethod("Zoom"), "x 2"),
                 TooManyParametersException);
    // This must run before the defaults are declared below, since they would fill in the two
    // missing words.
    EXPECT_THROW(MethodUtil::Execute(console, spawn, "1"), NotEnoughParametersException);
    EXPECT_THROW(MethodUtil::Execute(console, spawn, "one a 1"), std::invalid_argument);
    try {
        MethodUtil::Execute(console, *engine::TypeOf<LineConsole>().FindMethod("Turn"), "w true");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unable to parse w as a value of enum Axis");
    }
    // One name and one default for each parameter, in the order of Spawn's signature.
    MethodUtil::DeclareParameters(spawn, {{"count", "name", "scale"}, {1, std::string("crate"), 1.0f}});
    MethodUtil::Execute(console, spawn, "");
    EXPECT_EQ(console.lastCount, 1);
    EXPECT_EQ(console.lastName, "crate");
    // Given words fill the parameters from the left, and the rest come from the defaults, here a
    // scale of 1.
    MethodUtil::Execute(console, spawn, "4 box");
    EXPECT_EQ(console.lastCount, 4);
    EXPECT_FLOAT_EQ(console.lastScale, 1);
}

class InspectorMarkers : public engine::testing::EngineTest {};

TEST_F(InspectorMarkers, DeprecatedObjectsComplainEachTimeTheyWake) {
    // The expectation is set first because the error is logged inside AddComponent, when the
    // component wakes. No frame has to run for it.
    ExpectError("Usage of deprecated game object 'Old Crate'.");
    engine::SceneObject& crate = engine::SceneObject::Create("Old Crate");
    crate.AddComponent<Deprecated_DoNotUse>();
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Note().note, "<b>Title</b>\nText.");
}

TEST(InspectorAttributes, ConditionsKeepTheTextOfTheirValue) {
    ConditionalMemberAttribute plain("isUnclamped_visibility");
    EXPECT_EQ(plain.comparison, "==");
    EXPECT_EQ(plain.value, "true");
    // A boolean passed as a value is stored as True, while the short form above stores a
    // lower-case true. An enum is stored as its number, so Axis::Z becomes 2.
    EXPECT_EQ(ConditionalMemberAttribute("flag", "==", true).value, "True");
    EXPECT_EQ(ConditionalMemberAttribute("axis", "!=", Axis::Z).value, "2");
    EXPECT_TRUE(FlattenAttribute().suppressIndent);
}

} // namespace
} // namespace octolane
