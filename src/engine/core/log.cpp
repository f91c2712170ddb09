/*
 * Sends each logged line to standard error and then to the sinks, all under one lock, so that
 * lines from several threads come out one at a time. The state is built on first use, so code that
 * runs before main can log too. An exception from an event's receiver arrives here as an ordinary
 * error line.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/event.h"
#include "engine/core/object_path.h"

namespace engine::Log {
namespace {

struct LogState {
    std::recursive_mutex mutex; ///< Workers may log too; a sink may log while it writes.
    std::vector<LogSink*> sinks;
    bool echo = true;
    uint64_t errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Write(LogLevel level, std::string_view message, const EngineObject* context) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string path = context ? ObjectPathForLog(*context) : std::string();
    if (level == LogLevel::Error) ++state.errors;
    if (state.echo) {
        if (path.empty())
            fmt::print(stderr, "[{}] {}\n", LevelName(level), message);
        else
            fmt::print(stderr, "[{}] {} ({})\n", LevelName(level), message, path);
    }
    // The entry only views the caller's message and the local path, so a sink must copy what it
    // keeps.
    LogEntry entry{level, message, path};
    // A sink may remove itself while it writes, so walk a copy.
    std::vector<LogSink*> sinks = state.sinks;
    // The check against the current list skips a sink that an earlier one removed during this
    // line.
    for (LogSink* sink : sinks)
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end()) sink->Write(entry);
}

void AddSink(LogSink& sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(&sink);
}

void RemoveSink(LogSink& sink) {
    std::lock_guard lock(State().mutex);
    std::erase(State().sinks, &sink);
}

void SetEcho(bool echo) { State().echo = echo; }

uint64_t ErrorCount() { return State().errors; }

} // namespace engine::Log

namespace engine {

void ReportReceiverException(ObjectHandle receiver, const char* what) {
    // A plain function's zero handle finds no object, so its line carries no path.
    Log::Error(fmt::format("Exception in an event's receiver: {}", what), ObjectTable::Find(receiver));
}

} // namespace engine
