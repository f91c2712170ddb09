#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

class EngineObject;

enum class LogLevel { Info, Warning, Error };

/// One line of the log, as sinks receive it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string_view message;
    std::string_view context; ///< Path of the object the line is about; empty when there is none.
};

/// Receives every line logged while it is installed.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

/// The engine's log. Lines go to standard error and to every installed sink, in order of installation.
namespace Log {

void Write(LogLevel level, std::string_view message, const EngineObject* context = nullptr);

inline void Info(std::string_view message, const EngineObject* context = nullptr) {
    Write(LogLevel::Info, message, context);
}
inline void Warning(std::string_view message, const EngineObject* context = nullptr) {
    Write(LogLevel::Warning, message, context);
}
inline void Error(std::string_view message, const EngineObject* context = nullptr) {
    Write(LogLevel::Error, message, context);
}

/// Sinks are not owned; a sink removes itself before it dies.
void AddSink(LogSink& sink);
void RemoveSink(LogSink& sink);

/// Whether lines are echoed to standard error (on by default).
void SetEcho(bool echo);

/// Lines of the level Error logged since the process began.
uint64_t ErrorCount();

std::string_view LevelName(LogLevel level);

} // namespace Log
} // namespace engine
