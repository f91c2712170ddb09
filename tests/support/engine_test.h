#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine::testing {

/// Keeps the log's lines of a test, and fails the test on an error that it did not expect.
class LogCapture final : public LogSink {
public:
    LogCapture() { Log::AddSink(*this); }
    ~LogCapture() override { Log::RemoveSink(*this); }

    void Write(const LogEntry& entry) override;

    /// An error whose text holds this part is expected: it is kept but fails nothing.
    void ExpectError(std::string_view part) { expected.emplace_back(part); }
    /// Lines of the level, in order.
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(std::string_view part) const;
    /// Errors that no expectation covered.
    const std::vector<std::string>& UnexpectedErrors() const { return unexpected; }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
    std::vector<std::string> expected;
    std::vector<std::string> unexpected;
};

/// Each test gets a run of the real engine of its own: a virtual clock, a seed, an empty data folder, and its log
/// watched. Frames are stepped by hand.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames of 1/framesPerSecond seconds each.
    void Step(int frames = 1, double framesPerSecond = 60);
    /// Runs frames until the condition holds, at most the given number; false when it never did.
    template <class F>
    bool StepUntil(F condition, int maximumFrames = 600) {
        for (int i = 0; i < maximumFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    void ExpectError(std::string_view part) { log.ExpectError(part); }

    /// Where the pointer is and what it does, as SDL would feed them: pixels, origin bottom left.
    void PointerDown(Vector2 pixels, int button = 0);
    void PointerUp(Vector2 pixels, int button = 0);
    void Tap(Vector2 pixels);

    LogCapture log;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
};

} // namespace engine::testing
