/*
 * Sends lines through the log to a recording sink and checks their levels, their order and the
 * count of errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Recorder : LogSink {
    std::vector<std::string> lines;
    void Write(const LogEntry& entry) override {
        lines.push_back(std::string(Log::LevelName(entry.level)) + ": " + std::string(entry.message));
    }
};

TEST(Log, SinksReceiveLinesWithTheirLevelsAndErrorsAreCounted) {
    Recorder recorder;
    Log::AddSink(recorder);
    // Other tests may have logged errors already, so only the difference counts.
    uint64_t errorsBefore = Log::ErrorCount();
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    // The sink is a local, so it must leave the log before it goes out of scope.
    Log::RemoveSink(recorder);
    Log::Info("after removal");
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"info: one", "warning: two", "error: three"}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

} // namespace
} // namespace engine
