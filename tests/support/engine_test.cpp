/*
 * Gives each engine test a temporary data folder, a fresh run and a watched log. SetUp and
 * TearDown frame the test, Step drives the frames by hand, and the pointer methods feed input for
 * the next frames to read.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/core/frame_loop.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/world.h"

namespace engine::testing {

void LogCapture::Write(const LogEntry& entry) {
    std::string text(entry.message);
    // The context joins the text before matching, so an expected part may also lie in it.
    if (!entry.context.empty()) text += " (" + std::string(entry.context) + ")";
    lines.push_back({entry.level, text});
    if (entry.level != LogLevel::Error) return;
    for (const std::string& part : expected)
        if (text.find(part) != std::string::npos) return;
    unexpected.push_back(text);
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> result;
    for (const Line& line : lines)
        if (line.level == level) result.push_back(line.text);
    return result;
}

bool LogCapture::Contains(std::string_view part) const {
    for (const Line& line : lines)
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

void EngineTest::SetUp() {
    // mkdtemp replaces the X's in this very string, which then holds the folder's real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "octolane-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataFolder = pattern;
    DataFolder::Set(dataFolder);
    Run::Begin();
    Random::InitState(static_cast<int>(seed));
}

void EngineTest::TearDown() {
    World::Teardown();
    PreferenceStore::OnQuit();
    Run::Begin();
    DataFolder::Set({});
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    // Comes last, so errors logged during the teardown fail the test too.
    for (const std::string& error : log.UnexpectedErrors())
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::Step(int frames, double framesPerSecond) {
    for (int i = 0; i < frames; ++i)
        FrameLoop::Step(1.0 / framesPerSecond);
}

void EngineTest::PointerDown(Vector2 pixels, int button) {
    // The move comes first, so that the button acts at the new position.
    InputFeed::PointerMoved(pixels);
    InputFeed::PointerDown(button);
}

void EngineTest::PointerUp(Vector2 pixels, int button) {
    InputFeed::PointerMoved(pixels);
    InputFeed::PointerUp(button);
}

void EngineTest::Tap(Vector2 pixels) {
    PointerDown(pixels);
    PointerUp(pixels);
}

} // namespace engine::testing
