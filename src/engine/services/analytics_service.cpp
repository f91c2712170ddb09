/*
 * Keeps one record per run, which the calls here write to and read back. The start-up check goes
 * from not started through running to passed on its worker thread; callers poll it through
 * DependencyStatus, which CreateApp also asks before it marks the app as created. Logging consults
 * neither that mark nor the collection switches: events and exceptions are appended in call order
 * whatever they say.
 */
#include "engine/services/analytics_service.h"

#include "engine/core/run.h"
#include "engine/services/service_check.h"

namespace engine {
namespace {

/// What the analytics service has been told during this run.
struct AnalyticsState {
    ServiceCheck check;
    bool appCreated = false;
    bool analyticsCollection = true;
    bool crashCollection = true;
    std::string userId;
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> exceptions;
};

RunLocal<AnalyticsState> analytics;

} // namespace

void Analytics::CheckAndFixDependenciesAsync() { analytics->check.Start(); }

AnalyticsStatus Analytics::DependencyStatus() {
    switch (analytics->check.Current()) {
    case ServiceCheck::State::Passed: return AnalyticsStatus::Available;
    case ServiceCheck::State::NotStarted:
    case ServiceCheck::State::Running: return AnalyticsStatus::Unknown;
    }
    return AnalyticsStatus::UnavailableOther;
}

bool Analytics::CreateApp() {
    // A caller that gets false can poll and call again: nothing was changed, and Unknown turns
    // into Available once the check has passed.
    if (DependencyStatus() != AnalyticsStatus::Available) return false;
    analytics->appCreated = true;
    return true;
}

bool Analytics::IsAppCreated() { return analytics->appCreated; }

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { analytics->analyticsCollection = enabled; }

void Analytics::SetCrashCollectionEnabled(bool enabled) { analytics->crashCollection = enabled; }

void Analytics::SetUserId(std::string_view userId) { analytics->userId = userId; }

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    analytics->events.push_back({std::string(name), std::move(parameters)});
}

void Analytics::LogException(std::string_view text) { analytics->exceptions.emplace_back(text); }

// The reference is to the live list, so a later LogEvent shows up in it and may move its elements.
const std::vector<AnalyticsEvent>& Analytics::LoggedEvents() { return analytics->events; }

const std::vector<std::string>& Analytics::LoggedExceptions() { return analytics->exceptions; }

const std::string& Analytics::UserId() { return analytics->userId; }

bool Analytics::AnalyticsCollectionEnabled() { return analytics->analyticsCollection; }

bool Analytics::CrashCollectionEnabled() { return analytics->crashCollection; }

} // namespace engine
