/*
 * Keeps a run-local stack of activity names and two lists of periods, one for those running and
 * one for those stopped. StartPeriod adds a period to the running list, OnFrame adds game time to
 * it there, and StopPeriod stamps it and moves it to the stopped list. A name is in at most one
 * list, and once, because StartPeriod drops earlier entries, so the queries can take the first
 * match. Game time grows only through OnFrame, while real durations come from tickstamps.
 */
#include "app/time/activity_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"

namespace octolane {
namespace {

constexpr float MillisecondsPerSecond = 1000;

struct Activities {
    std::vector<ActivityManager::Period> stopped;
    std::vector<ActivityManager::Period> started;
    std::vector<std::string> activityStack;
};
engine::RunLocal<Activities> activities;

using Periods = std::vector<ActivityManager::Period>;

Periods::iterator Find(Periods& periods, std::string_view name) {
    return std::find_if(periods.begin(), periods.end(), [&](const auto& period) { return period.name == name; });
}

// Fills the gap with the last element, so the order of the list is not kept. The position must
// point at an element; when it is the last one, the self-move does not matter because that element
// is popped next.
void RemoveBySwappingWithLast(Periods& periods, Periods::iterator position) {
    *position = std::move(periods.back());
    periods.pop_back();
}

} // namespace

std::string ActivityManager::CurrentActivity() {
    const auto& stack = activities->activityStack;
    return stack.empty() ? std::string() : stack.back();
}

void ActivityManager::StartActivity(std::string_view activity) { activities->activityStack.emplace_back(activity); }

void ActivityManager::StopActivity(std::string_view) {
    if (!activities->activityStack.empty()) activities->activityStack.pop_back();
}

void ActivityManager::StartPeriod(std::string_view period) {
    Activities& a = *activities;
    // Starting a stopped period again forgets its old record, so its durations begin at zero.
    if (auto stopped = Find(a.stopped, period); stopped != a.stopped.end())
        RemoveBySwappingWithLast(a.stopped, stopped);
    if (auto running = Find(a.started, period); running != a.started.end()) {
        engine::Log::Error(
            fmt::format("Invalid call to ActivityManager.StartPeriod, period {} has already been started.", period));
        // After the error the call still takes effect: the running entry goes and a fresh one
        // starts now with no game time.
        a.started.erase(running);
    }
    a.started.push_back({std::string(period), TimeManager::Now(), {}, 0});
}

void ActivityManager::StopPeriod(std::string_view period) {
    Activities& a = *activities;
    auto running = Find(a.started, period);
    if (running == a.started.end()) return;
    running->stopTickstamp = TimeManager::Now();
    // Copied before the removal, which overwrites the element that the iterator points at.
    a.stopped.push_back(*running);
    RemoveBySwappingWithLast(a.started, running);
}

bool ActivityManager::IsPeriodKnown(std::string_view period) {
    Activities& a = *activities;
    return Find(a.stopped, period) != a.stopped.end() || Find(a.started, period) != a.started.end();
}

bool ActivityManager::IsPeriodRunning(std::string_view period) {
    return Find(activities->started, period) != activities->started.end();
}

// A running period reports its game time so far. One that has just started gives 0 like an unknown
// one; IsPeriodKnown tells them apart.
int64_t ActivityManager::GetPeriodAppDuration(std::string_view period) {
    Activities& a = *activities;
    if (auto stopped = Find(a.stopped, period); stopped != a.stopped.end()) return stopped->duration;
    if (auto running = Find(a.started, period); running != a.started.end()) return running->duration;
    return 0;
}

int64_t ActivityManager::GetPeriodRealDuration(std::string_view period) {
    Activities& a = *activities;
    if (auto stopped = Find(a.stopped, period); stopped != a.stopped.end()) return stopped->realDuration();
    if (auto running = Find(a.started, period); running != a.started.end()) return running->realDurationUntilNow();
    return 0;
}

void ActivityManager::OnFrame() {
    // Cut to whole milliseconds in each frame: a delta of 0.0167 s adds 16.
    auto milliseconds = static_cast<int64_t>(static_cast<float>(engine::Time::Delta()) * MillisecondsPerSecond);
    for (Period& period : activities->started)
        period.duration += milliseconds;
}

REFLECT(ActivityManager, engine::Component) {}

} // namespace octolane
