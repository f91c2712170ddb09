#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class AnalyticsStatus { Unknown, Available, UnavailableOther };

/// One named value sent with an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// An event as the analytics service was told it.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// The analytics and crash-reporting service. This build keeps everything it is told in memory, where tests and
/// diagnostics read it, and sends nothing anywhere. Its state belongs to the run; call it from the main thread.
class Analytics {
public:
    /// Starts the start-up check on a worker thread; poll DependencyStatus for its outcome.
    static void CheckAndFixDependenciesAsync();
    static AnalyticsStatus DependencyStatus();

    /// Creates the service's app once the check has found it available; false before that.
    static bool CreateApp();
    static bool IsAppCreated();

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetCrashCollectionEnabled(bool enabled);
    static void SetUserId(std::string_view userId);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);
    static void LogException(std::string_view text);

    static const std::vector<AnalyticsEvent>& LoggedEvents();
    static const std::vector<std::string>& LoggedExceptions();
    static const std::string& UserId();
    static bool AnalyticsCollectionEnabled();
    static bool CrashCollectionEnabled();
};

} // namespace engine
